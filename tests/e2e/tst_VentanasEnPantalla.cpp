// Every registered window as a user meets it on the 1366 x 768 screen, from
// the running program on the demo database: it opens inside the screen's
// work area with every button it shows inside it, and closing it by the
// window manager's close box, or by Escape where it has "Volver", "Cancelar"
// or "Cerrar", writes nothing to the server. Either, right after the load,
// asks nothing (nothing was changed); no check box shows a third state, and
// Delete on a list changes none of its rows.
#include <QCheckBox>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include "Pruebas.h"
#include "SesionPrograma.h"
#include "Usuario.h"
#include "platform/Mensajes.h"
#include "platform/vaSpread.h"
#include "shell/frmMenuPrincipal.h"
#include "ui/RegistroVentanas.h"
#include "ui/Ventana.h"

namespace {
namespace tst_VentanasEnPantallaInterno {

// What the callers of a window set before showing it, on the demo's data.
void ComoLoAbreSuLlamador(Ventana* v)
{
    v->Fijar("Empresa", QStringLiteral("ZOL"));
}

// Windows whose own Part gives Escape another use (a panel it closes, the
// board's and the planning's own keys): Escape does not cancel them.
bool GuardaEscape(const QString& clase)
{
    static const QStringList propias = {"frmServiciosEnVenta", "frmPlanificacion", "frmModelosABM4"};
    return propias.contains(clase);
}

// Windows known to ask "Se perderán los cambios..." on their cancel button
// with nothing changed, while their own mend is pending.
bool PreguntaSinCambios(const QString& clase)
{
    return clase == QLatin1String("frmConceptosAsignacionRapida");
}

// The "Se perderán los cambios..." questions shown since the last take.
QStringList PreguntasDePerder()
{
    return Pruebas::TextosMostrados().filter(QStringLiteral("Se perder"));
}

QString Cambiadas(const QMap<QString, QByteArray>& antes, const QMap<QString, QByteArray>& despues)
{
    QStringList tablas;
    for (auto it = despues.constBegin(); it != despues.constEnd(); ++it)
        if (antes.value(it.key()) != it.value())
            tablas << it.key();
    return tablas.join(QStringLiteral(", "));
}

// A grid's first column in sight (0 when none) and its rows shown.
int PrimeraColumnaVisible(const vaSpread* g)
{
    for (int c = 1; c <= g->MaxCols(); ++c)
        if (!g->ColHidden(c))
            return c;
    return 0;
}
QList<int> FilasVisibles(const vaSpread* g)
{
    QList<int> filas;
    for (int f = 1; f <= g->MaxRows(); ++f)
        if (!g->RowHidden(f))
            filas << f;
    return filas;
}

// The window manager's close box: the platform window asks for the close,
// as the desktop does when the user clicks it.
void CerrarPorElMarco(QWidget* ventana)
{
    if (QWindow* w = ventana->windowHandle())
        w->close();
    QCoreApplication::processEvents();
}

} // namespace tst_VentanasEnPantallaInterno
} // namespace

class PruebaVentanasEnPantalla : public QObject {
    Q_OBJECT
    std::unique_ptr<SesionPrograma> m_sesion;
    QPointer<frmMenuPrincipal> m_menu;

    // The window of a row, open as its callers show it; null when its load refused it.
    std::unique_ptr<Ventana> Abrir(const QString& clase)
    {
        std::unique_ptr<Ventana> v = RegistroVentanas::Crear(clase.toLatin1().constData(), m_menu);
        if (!v)
            return v;
        tst_VentanasEnPantallaInterno::ComoLoAbreSuLlamador(v.get());
        v->Design();
        v->show();
        QCoreApplication::processEvents();
        return v;
    }

    void Clases()
    {
        QTest::addColumn<QString>("clase");
        const QStringList clases = RegistroVentanas::Clases();
        for (int i = 0; i < clases.size(); ++i)
            if (Pruebas::EnEstaParte(i))
                QTest::newRow(qPrintable(clases[i])) << clases[i];
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_sesion = std::make_unique<SesionPrograma>();
        m_menu = m_sesion->Ingresar();
        QVERIFY(m_menu);
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(1366, 768));
    }
    void cleanupTestCase() { m_sesion.reset(); }

    void abreDentroDeLaPantallaConSusBotonesAlAlcance_data() { Clases(); }
    void abreDentroDeLaPantallaConSusBotonesAlAlcance()
    {
        QFETCH(QString, clase);
        std::unique_ptr<Ventana> v = Abrir(clase);
        QVERIFY(v);
        if (!v->isVisible())
            QSKIP("Its load refuses to open without its caller's data");
        QCOMPARE(Pruebas::FueraDelArea(*v), QString());
        const QRect area = v->screen()->availableGeometry();
        const QSize minimo = v->minimumSizeHint().expandedTo(v->minimumSize());
        QVERIFY2(minimo.width() <= area.width() && minimo.height() <= area.height(),
                 qPrintable(QStringLiteral("at least %1 x %2").arg(minimo.width()).arg(minimo.height())));
        for (QPushButton* b : v->findChildren<QPushButton*>()) {
            if (!b->isVisibleTo(v.get()))
                continue;
            const QRect donde(b->mapTo(v.get(), QPoint()), b->size());
            QVERIFY2(v->rect().contains(donde), qPrintable(b->objectName() + " " + b->text()));
        }
        // Its check boxes, as loaded, have two states and show no third.
        QStringList tresEstados;
        for (const QCheckBox* c : v->findChildren<QCheckBox*>())
            if (c->isTristate() || c->checkState() == Qt::PartiallyChecked)
                tresEstados << c->objectName();
        QCOMPARE(tresEstados.join(u' '), QString());
        // Delete, a key a list does not use, leaves its rows as they were and
        // stores nothing (a question it asks is answered "No").
        const QMap<QString, QByteArray> antes = m_sesion->Servidor.Huellas();
        for (vaSpread* g : v->findChildren<vaSpread*>()) {
            const int col = tst_VentanasEnPantallaInterno::PrimeraColumnaVisible(g);
            const QList<int> filas = tst_VentanasEnPantallaInterno::FilasVisibles(g);
            if (!g->isVisible() || !g->isEnabled() || col == 0 || filas.isEmpty())
                continue;
            if (!Usuario::ClicCelda(g, col, filas.first()) || QApplication::activeModalWidget() || !g->hasFocus())
                continue;
            const QList<int> tras = tst_VentanasEnPantallaInterno::FilasVisibles(g);
            Pruebas::TomarTextosMostrados();
            for (int i = 0; i < 3; ++i)
                Plataforma::GanchoMensajes::Responder(vb::vbNo);
            QVERIFY(Usuario::Tecla(QKeySequence(QStringLiteral("Del"))));
            QVERIFY2(tst_VentanasEnPantallaInterno::FilasVisibles(g) == tras, qPrintable(g->objectName()));
            Pruebas::TomarTextosMostrados();
        }
        QCOMPARE(tst_VentanasEnPantallaInterno::Cambiadas(antes, m_sesion->Servidor.Huellas()), QString());
        v->close();
    }

    void cerrarloPorElMarcoNoGrabaNada_data() { Clases(); }
    void cerrarloPorElMarcoNoGrabaNada()
    {
        QFETCH(QString, clase);
        const QMap<QString, QByteArray> antes = m_sesion->Servidor.Huellas();
        {
            std::unique_ptr<Ventana> v = Abrir(clase);
            QVERIFY(v);
            if (v->isVisible()) {
                Pruebas::TomarTextosMostrados();
                tst_VentanasEnPantallaInterno::CerrarPorElMarco(v.get());
                QVERIFY2(!v->isVisible(), "the close box leaves it open");
                // Nothing was changed: nothing to lose.
                QCOMPARE(tst_VentanasEnPantallaInterno::PreguntasDePerder(), QStringList());
                // What its caller reads says it was cancelled.
                QVERIFY(!v->Leer("Exito").toBool());
                for (const char* cancelo : {"Cancelo", "Cancelado"})
                    if (v->Leer(cancelo).isValid())
                        QVERIFY2(v->Leer(cancelo).toBool(), cancelo);
            }
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(tst_VentanasEnPantallaInterno::Cambiadas(antes, m_sesion->Servidor.Huellas()), QString());
    }

    // Escape, right after the load, closes a window whose cancel is "Volver",
    // "Cancelar" or "Cerrar", without a question.
    void escapeLaCancelaSiTieneVolverCancelarOCerrar_data() { Clases(); }
    void escapeLaCancelaSiTieneVolverCancelarOCerrar()
    {
        QFETCH(QString, clase);
        if (tst_VentanasEnPantallaInterno::GuardaEscape(clase))
            QSKIP("Escape has its own use in this window");
        const QMap<QString, QByteArray> antes = m_sesion->Servidor.Huellas();
        {
            std::unique_ptr<Ventana> v = Abrir(clase);
            QVERIFY(v);
            if (!v->isVisible() || !v->BotonCancelar())
                QSKIP("No Volver, Cancelar or Cerrar to answer Escape");
            Pruebas::TomarTextosMostrados();
            QApplication::setActiveWindow(v.get());
            QWidget* foco = v->focusWidget() ? v->focusWidget() : v.get();
            QTest::keyClick(foco, Qt::Key_Escape);
            QCoreApplication::processEvents();
            QVERIFY2(!v->isVisible(), qPrintable(foco->objectName()));
            if (tst_VentanasEnPantallaInterno::PreguntaSinCambios(clase))
                QEXPECT_FAIL("", "asks with nothing changed", Continue);
            QCOMPARE(tst_VentanasEnPantallaInterno::PreguntasDePerder(), QStringList());
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(tst_VentanasEnPantallaInterno::Cambiadas(antes, m_sesion->Servidor.Huellas()), QString());
    }
};
ZOLM_PRUEBA_EN_PARTES(PruebaVentanasEnPantalla, 4)
#include "tst_VentanasEnPantalla.moc"
