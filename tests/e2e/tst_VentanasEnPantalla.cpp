// Every registered window as a user meets it on the 1366 x 768 screen, from
// the running program on the demo database: it opens inside the screen's
// work area with every button it shows inside it, and closing it by the
// window manager's close box, or by Escape where it has "Volver", "Cancelar"
// or "Cerrar", writes nothing to the server, and right after the load asks
// nothing (nothing was changed); no label shows a literal "&", no check box
// shows a third state, no list waiting for a search shows bare lettered
// columns, and Delete on a list changes none of its rows.
// Shown modally over the main window as the program shows it, every way a
// user ends it (its close box, Escape and its cancel button, Alt+F4, and
// minimized and restored first) ends its show and gives the main window back
// the user's clicks and keys; a dialog or a print preview it opens over
// itself, ended in each of those ways, gives them back to it. Every window
// loads with what its callers set (VentanasDelRegistro).
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QWindow>

#include "FormasDeTerminar.h"
#include "ModalReal.h"
#include "Pruebas.h"
#include "PruebaConPrograma.h"
#include "SesionPrograma.h"
#include "Usuario.h"
#include "VentanasDelRegistro.h"
#include "platform/Mensajes.h"
#include "platform/vaSpread.h"
#include "shell/frmMenuPrincipal.h"
#include "ui/RegistroVentanas.h"
#include "ui/Ventana.h"

namespace {
namespace tst_VentanasEnPantallaInterno {

// The labels that show an "&" as it stands: their text has one and no
// buddy turns it into an access key. Rich text writes its own.
QStringList ConAmpersand(const QWidget* ventana)
{
    QStringList etiquetas;
    for (const QLabel* l : ventana->findChildren<QLabel*>()) {
        const bool rica = l->textFormat() == Qt::RichText
                       || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
        if (!rica && !l->buddy() && l->text().contains(u'&'))
            etiquetas << l->objectName() + QStringLiteral(" \"") + l->text() + u'"';
    }
    return etiquetas;
}

// The captions of fields narrower than their text: a label that names a
// field (it has a buddy) shows its whole text.
QStringList Cortadas(const QWidget* ventana)
{
    QStringList etiquetas;
    for (const QLabel* l : ventana->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(ventana) || !l->buddy() || l->wordWrap() || l->text().trimmed().isEmpty())
            continue;
        if (l->width() < l->minimumSizeHint().width())
            etiquetas << l->objectName() + QStringLiteral(" \"") + l->text() + QStringLiteral("\" ")
                             + QString::number(l->width()) + u'<' + QString::number(l->minimumSizeHint().width());
    }
    return etiquetas;
}

// A dialog of the program over the window, with its "Cerrar".
class DialogoEncima : public Ventana {
public:
    DialogoEncima() : Ventana(nullptr, QStringLiteral("Diálogo"))
    {
        cmdCerrar = Control<QPushButton>("cmdCerrar", QStringLiteral("&Cerrar"));
        (new QVBoxLayout(this))->addWidget(cmdCerrar, 0, Qt::AlignRight | Qt::AlignBottom);
        connect(cmdCerrar, &QPushButton::clicked, this, &QWidget::close);
    }
    QPushButton* cmdCerrar;
};

// A dialog and a print preview opened over the window, each ended in every
// way a user ends it (a preview has no button of its own that ends it; the
// desktop takes its Alt+F4): each way ends it, and then the window takes a
// click and a key.
QString SusModalesLaDevuelven(QWidget* ventana)
{
    using FormasDeTerminar::Forma;
    for (const bool vista : {false, true}) {
        for (const Forma forma : FormasDeTerminar::kTodas) {
            if (vista && forma == Forma::SuBoton)
                continue;
            QPrinter impresora;
            std::unique_ptr<QDialog> hijo;
            QPushButton* boton = nullptr;
            if (vista) {
                hijo = std::make_unique<QPrintPreviewDialog>(&impresora);
            } else {
                auto dialogo = std::make_unique<DialogoEncima>();
                boton = dialogo->cmdCerrar;
                hijo = std::move(dialogo);
            }
            hijo->resize(300, 200);
            QString falla, paso;
            const bool volvio = ModalReal::Mostrar(hijo.get(), [&] {
                bool porSiMisma = false;
                paso = FormasDeTerminar::Terminar(hijo.get(), forma, ventana, boton, &porSiMisma);
                const bool suya = !vista || forma != Forma::AltF4;
                if (paso.isEmpty() && suya && !porSiMisma)
                    paso = QStringLiteral("it stays open");
            }, &falla);
            const QString que = (vista ? QStringLiteral("a print preview over it, ") : QStringLiteral("a dialog over it, "))
                              + FormasDeTerminar::Nombre(forma) + QStringLiteral(": ");
            if (!paso.isEmpty())
                return que + paso;
            if (!volvio)
                return que + falla;
            if (const QString perdido = ModalReal::TomaClicYTecla(ventana); !perdido.isEmpty())
                return que + perdido;
            // A window that closes on any click (the announcements) took it.
            if (!ventana->isVisible())
                return {};
        }
    }
    return {};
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

// The lists waiting for their first search that show bare lettered
// columns: no row, headers in sight, and no column in sight has a title.
QStringList ConColumnasConLetras(const QWidget* ventana)
{
    QStringList grillas;
    for (const vaSpread* g : ventana->findChildren<vaSpread*>()) {
        if (!g->isVisibleTo(ventana) || g->MaxRows() > 0 || !g->horizontalHeader()->isVisibleTo(ventana))
            continue;
        int enVista = 0, conTitulo = 0;
        for (int c = 1; c <= g->MaxCols(); ++c) {
            if (g->ColHidden(c))
                continue;
            ++enVista;
            conTitulo += !g->GetText(c, 0).trimmed().isEmpty();
        }
        if (enVista > 0 && conTitulo == 0)
            grillas << g->objectName() + QStringLiteral(" (%1 columnas)").arg(enVista);
    }
    return grillas;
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

class PruebaVentanasEnPantalla : public PruebaConPrograma {
    Q_OBJECT

    // The window of a row, open as its callers show it; null (a failure
    // said) when the demo lacks its caller's data.
    std::unique_ptr<Ventana> Abrir(const QString& clase)
    {
        QString falta;
        std::unique_ptr<Ventana> v = VentanasDelRegistro::Abrir(clase, m_menu, m_sesion->Servidor, &falta);
        if (!falta.isEmpty())
            qWarning("%s", qPrintable(falta));
        return v;
    }

    static void Clases() { VentanasDelRegistro::Clases(); }

private Q_SLOTS:
    void initTestCase()
    {
        Ingresar();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(1366, 768));
    }

    void abreDentroDeLaPantallaConSusBotonesAlAlcance_data() { Clases(); }
    void abreDentroDeLaPantallaConSusBotonesAlAlcance()
    {
        QFETCH(QString, clase);
        std::unique_ptr<Ventana> v = Abrir(clase);
        QVERIFY(v);
        QVERIFY2(v->isVisible(), "its load refused it with its caller's data");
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
        // Its lists waiting for a search show no lettered columns.
        QCOMPARE(tst_VentanasEnPantallaInterno::ConColumnasConLetras(v.get()).join(QStringLiteral(", ")), QString());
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

    // Every label of the window, shown now or on another page, reads
    // without a stray "&".
    void ningunaEtiquetaMuestraUnAmpersand_data() { Clases(); }
    void ningunaEtiquetaMuestraUnAmpersand()
    {
        QFETCH(QString, clase);
        std::unique_ptr<Ventana> v = Abrir(clase);
        QVERIFY(v);
        QVERIFY2(v->isVisible(), "its load refused it with its caller's data");
        QCOMPARE(tst_VentanasEnPantallaInterno::ConAmpersand(v.get()).join(QStringLiteral(", ")), QString());
        v->close();
    }

    void ningunaEtiquetaQuedaCortada_data() { Clases(); }
    void ningunaEtiquetaQuedaCortada()
    {
        QFETCH(QString, clase);
        std::unique_ptr<Ventana> v = Abrir(clase);
        QVERIFY(v);
        if (!v->isVisible())
            QSKIP("Its load refuses to open without its caller's data");
        QCOMPARE(tst_VentanasEnPantallaInterno::Cortadas(v.get()).join(QStringLiteral(", ")), QString());
        v->close();
    }

    void cerrarlaDeCadaFormaDevuelveLaVentanaPrincipal_data() { Clases(); }
    void cerrarlaDeCadaFormaDevuelveLaVentanaPrincipal()
    {
        QFETCH(QString, clase);
        using FormasDeTerminar::Forma;
        for (const Forma forma : FormasDeTerminar::kTodas) {
            std::unique_ptr<Ventana> v = RegistroVentanas::Crear(clase.toLatin1().constData());
            QVERIFY(v);
            QCOMPARE(VentanasDelRegistro::ComoLoAbreSuLlamador(v.get(), m_sesion->Servidor), QString());
            v->Design();
            QVERIFY2(v->Cargar(), "its load refused it with its caller's data");
            QVERIFY(Usuario::Mostrar(m_menu));
            QString paso, falla;
            const bool volvio = ModalReal::Mostrar(v.get(), [&] {
                if (!v->isVisible())
                    return;
                if (forma == Forma::CajaDeCierre && Usuario::Mostrar(v.get()))
                    paso = tst_VentanasEnPantallaInterno::SusModalesLaDevuelven(v.get());
                if (!v->isVisible())
                    return;
                // Escape where it presses the window's cancel; a window
                // without one, or whose Escape has another use, ends by its close box.
                QPushButton* cancelar = v->BotonCancelar();
                const bool sinEsa = (forma == Forma::Escape && (!cancelar || FormasDeTerminar::GuardaEscape(clase)))
                                 || (forma == Forma::SuBoton && !cancelar);
                const QString fin = FormasDeTerminar::Terminar(v.get(), sinEsa ? Forma::CajaDeCierre : forma, m_menu, cancelar);
                if (paso.isEmpty())
                    paso = fin;
            }, &falla);
            const QString como = FormasDeTerminar::Nombre(forma) + QStringLiteral(": ");
            QVERIFY2(paso.isEmpty(), qPrintable(como + paso));
            QVERIFY2(volvio, qPrintable(como + falla));
            QVERIFY2(!m_menu->isMinimized(), qPrintable(como + "the main window stays minimized"));
            const QString perdido = ModalReal::TomaClicYTecla(m_menu);
            QVERIFY2(perdido.isEmpty(), qPrintable(como + perdido));
        }
    }

    void cerrarloPorElMarcoNoGrabaNada_data() { Clases(); }
    void cerrarloPorElMarcoNoGrabaNada()
    {
        QFETCH(QString, clase);
        const QMap<QString, QByteArray> antes = m_sesion->Servidor.Huellas();
        {
            std::unique_ptr<Ventana> v = Abrir(clase);
            QVERIFY(v);
            QVERIFY2(v->isVisible(), "its load refused it with its caller's data");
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
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(tst_VentanasEnPantallaInterno::Cambiadas(antes, m_sesion->Servidor.Huellas()), QString());
    }

    // Escape, right after the load, closes a window whose cancel is "Volver",
    // "Cancelar" or "Cerrar", without a question.
    void escapeLaCancelaSiTieneVolverCancelarOCerrar_data() { Clases(); }
    void escapeLaCancelaSiTieneVolverCancelarOCerrar()
    {
        QFETCH(QString, clase);
        if (FormasDeTerminar::GuardaEscape(clase))
            QSKIP("Escape has its own use in this window");
        const QMap<QString, QByteArray> antes = m_sesion->Servidor.Huellas();
        {
            std::unique_ptr<Ventana> v = Abrir(clase);
            QVERIFY(v);
            QVERIFY2(v->isVisible(), "its load refused it with its caller's data");
            if (!v->BotonCancelar())
                QSKIP("No Volver, Cancelar or Cerrar to answer Escape");
            Pruebas::TomarTextosMostrados();
            QApplication::setActiveWindow(v.get());
            QWidget* foco = v->focusWidget() ? v->focusWidget() : v.get();
            QTest::keyClick(foco, Qt::Key_Escape);
            QCoreApplication::processEvents();
            QVERIFY2(!v->isVisible(), qPrintable(foco->objectName()));
            QCOMPARE(tst_VentanasEnPantallaInterno::PreguntasDePerder(), QStringList());
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(tst_VentanasEnPantallaInterno::Cambiadas(antes, m_sesion->Servidor.Huellas()), QString());
        // The same with the focus in its first grid, its search empty (a grid
        // linked to keep every key keeps Escape too).
        {
            std::unique_ptr<Ventana> v = Abrir(clase);
            QVERIFY(v);
            vaSpread* grilla = nullptr;
            for (vaSpread* g : v->findChildren<vaSpread*>())
                if (!grilla && g->isVisibleTo(v.get()) && g->isEnabled() && g->focusPolicy() != Qt::NoFocus
                    && !g->property("GuardaTeclas").toBool())
                    grilla = g;
            if (v->isVisible() && v->BotonCancelar() && grilla) {
                Pruebas::TomarTextosMostrados();
                QApplication::setActiveWindow(v.get());
                grilla->setFocus();
                QTest::keyClick(grilla, Qt::Key_Escape);
                QCoreApplication::processEvents();
                QVERIFY2(!v->isVisible(), qPrintable(QStringLiteral("focus in ") + grilla->objectName()));
                QCOMPARE(tst_VentanasEnPantallaInterno::PreguntasDePerder(), QStringList());
            }
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};
ZOLM_PRUEBA_EN_PARTES(PruebaVentanasEnPantalla, 6)
#include "tst_VentanasEnPantalla.moc"
