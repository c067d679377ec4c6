// Every registered window left with work the user has not saved, in the
// running program on the demo database. Each control a user edits is named
// by its window as a change or as none (a filter, a search, a report's
// criteria). After one change made as a user makes it (a field typed over
// and left, another item picked, a box ticked, a cell of a list typed), every
// way out (Escape, the cancel button, the close box, Alt+F4) asks once; "No"
// keeps the window as it was, the change and the focus included; "Sí" closes
// it and nothing is stored. Left right after its load, or after a filter was
// typed, no way out asks anything.
#include <QApplication>
#include <QPushButton>

#include "CambiosDelUsuario.h"
#include "FormasDeTerminar.h"
#include "Pruebas.h"
#include "PruebaConPrograma.h"
#include "SalidasConCambios.h"
#include "SesionPrograma.h"
#include "Usuario.h"
#include "VentanasDelRegistro.h"
#include "platform/Mensajes.h"
#include "shell/frmMenuPrincipal.h"
#include "ui/Ventana.h"

namespace {
namespace tst_CambiosSinGuardarInterno {

using SalidasConCambios::Forma;

// The tables whose rows changed. The server's register of connections is no
// data of a window's: a connection's first lock writes its row there.
QString Cambiadas(const QMap<QString, QByteArray>& antes, const QMap<QString, QByteArray>& despues)
{
    QStringList tablas;
    for (auto it = despues.constBegin(); it != despues.constEnd(); ++it)
        if (antes.value(it.key()) != it.value() && it.key() != QLatin1String("ServidorSesiones"))
            tablas << it.key();
    return tablas.join(QStringLiteral(", "));
}

// Whether the window offers that way out: Escape and the button where it
// has a cancel button (and Escape no use of its own).
bool Ofrece(Ventana* v, const QString& clase, Forma forma)
{
    switch (forma) {
    case Forma::Escape:
        return v->BotonCancelar() && !FormasDeTerminar::GuardaEscape(clase);
    case Forma::SuBoton:
        return v->BotonCancelar();
    default:
        return true;
    }
}

bool Salir(Ventana* v, Forma forma) { return SalidasConCambios::Salir(v, forma, v->BotonCancelar()); }

QStringList Tomar() { return SalidasConCambios::Tomar(); }

} // namespace tst_CambiosSinGuardarInterno
} // namespace

class PruebaCambiosSinGuardar : public PruebaConPrograma {
    Q_OBJECT

    // The window of a row, shown and active as its callers leave it.
    std::unique_ptr<Ventana> Abrir(const QString& clase)
    {
        QString falta;
        std::unique_ptr<Ventana> v = VentanasDelRegistro::Abrir(clase, m_menu, m_sesion->Servidor, &falta);
        if (!falta.isEmpty())
            qWarning("%s", qPrintable(falta));
        if (v && v->isVisible() && !Usuario::Mostrar(v.get()))
            return nullptr;
        return v;
    }

    // The first change in sight the user can make: its place among the
    // window's changes, or -1 when none is in sight.
    static int Cambio(Ventana* v, int desde = 0)
    {
        const QList<CambiosDelUsuario::Entrada> entradas = DeCambio(v, true);
        for (int i = desde; i < entradas.size(); ++i)
            if (CambiosDelUsuario::Editar(entradas[i]))
                return i;
        return -1;
    }
    static QList<CambiosDelUsuario::Entrada> DeCambio(Ventana* v, bool cambio)
    {
        QList<CambiosDelUsuario::Entrada> entradas;
        for (const CambiosDelUsuario::Entrada& e : CambiosDelUsuario::Entradas(v))
            if (v->EsCambio(e.Control) == cambio)
                entradas << e;
        return entradas;
    }

    // One way out with the change made: asked once; No keeps the window as
    // it was, Sí closes it. A question that offers to save: No closes it
    // without the change.
    static void SalirConCambio(Ventana* v, SalidasConCambios::Forma forma, const CambiosDelUsuario::Entrada& cambio)
    {
        namespace I = tst_CambiosSinGuardarInterno;
        if (v->PreguntaAlSalir().OfreceGuardar) {
            const QString como = SalidasConCambios::Nombre(forma) + QStringLiteral(": ");
            I::Tomar();
            Plataforma::GanchoMensajes::Responder(vb::vbNo);
            QVERIFY(I::Salir(v, forma));
            const QStringList cajas = I::Tomar();
            QVERIFY2(cajas.size() == 1, qPrintable(como + "asked: " + cajas.join(" | ")));
            QTRY_VERIFY2(!v->isVisible(), qPrintable(como + "No left it open"));
            return;
        }
        SalidasConCambios::PreguntaUnaVez(v, forma, v->BotonCancelar(), QString(), [&] { return cambio.Nombre() + '=' + cambio.Valor(); });
    }

private Q_SLOTS:
    // A control the user edits that its window names neither a change nor a
    // filter would lose its work unasked, or ask for a filter.
    void cadaEntradaEsUnCambioONinguno_data() { VentanasDelRegistro::Clases(); }
    void cadaEntradaEsUnCambioONinguno()
    {
        QFETCH(QString, clase);
        std::unique_ptr<Ventana> v = Abrir(clase);
        QVERIFY(v);
        if (!v->isVisible())
            QSKIP("Its load refuses to open without its caller's data");
        QStringList sinDecir;
        for (const CambiosDelUsuario::Entrada& e : CambiosDelUsuario::Entradas(v.get()))
            if (!v->EsCambio(e.Control))
                sinDecir << e.Nombre();
        QVERIFY2(sinDecir.isEmpty(), qPrintable(QStringLiteral("neither a change nor a filter: ") + sinDecir.join(QStringLiteral(", "))));
        v->close();
    }

    void salirConUnCambioPreguntaUnaVez_data() { VentanasDelRegistro::Clases(); }
    void salirConUnCambioPreguntaUnaVez()
    {
        namespace I = tst_CambiosSinGuardarInterno;
        QFETCH(QString, clase);
        int cual = -1;
        for (const SalidasConCambios::Forma forma : SalidasConCambios::kTodas) {
            const QString como = SalidasConCambios::Nombre(forma) + QStringLiteral(": ");
            const QMap<QString, QByteArray> antes = m_sesion->Servidor.Huellas();
            {
                std::unique_ptr<Ventana> v = Abrir(clase);
                QVERIFY(v);
                if (!v->isVisible())
                    QSKIP("Its load refuses to open without its caller's data");
                const int hecho = cual < 0 ? Cambio(v.get()) : Cambio(v.get(), cual);
                if (cual < 0 && hecho < 0)
                    QSKIP("No change in sight after its load");
                QVERIFY2(hecho == cual || cual < 0, qPrintable(como + "the change could not be made again"));
                cual = hecho;
                const CambiosDelUsuario::Entrada cambio = DeCambio(v.get(), true).value(cual);
                if (v->isVisible() && I::Ofrece(v.get(), clase, forma))
                    SalirConCambio(v.get(), forma, cambio);
                if (QTest::currentTestFailed())
                    return;
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCOMPARE(I::Cambiadas(antes, m_sesion->Servidor.Huellas()), QString());
        }
    }

    void salirSinCambiosNoPreguntaNada_data() { VentanasDelRegistro::Clases(); }
    void salirSinCambiosNoPreguntaNada()
    {
        namespace I = tst_CambiosSinGuardarInterno;
        QFETCH(QString, clase);
        for (const SalidasConCambios::Forma forma : SalidasConCambios::kTodas) {
            for (const bool filtro : {false, true}) {
                if (filtro && forma != SalidasConCambios::Forma::CajaDeCierre)
                    continue;
                const QString como = SalidasConCambios::Nombre(forma) + (filtro ? QStringLiteral(" after a filter: ") : QStringLiteral(": "));
                std::unique_ptr<Ventana> v = Abrir(clase);
                QVERIFY(v);
                if (!v->isVisible())
                    QSKIP("Its load refuses to open without its caller's data");
                if (filtro) {
                    const QList<CambiosDelUsuario::Entrada> filtros = DeCambio(v.get(), false);
                    if (filtros.isEmpty() || !CambiosDelUsuario::Editar(filtros.first()) || !v->isVisible())
                        continue;
                }
                if (!I::Ofrece(v.get(), clase, forma))
                    continue;
                I::Tomar();
                QVERIFY(I::Salir(v.get(), forma));
                const QStringList cajas = I::Tomar();
                QVERIFY2(cajas.isEmpty(), qPrintable(como + "asked: " + cajas.join(" | ")));
                QTRY_VERIFY2(!v->isVisible(), qPrintable(como + "left it open"));
            }
        }
    }
};
ZOLM_PRUEBA_EN_PARTES(PruebaCambiosSinGuardar, 6)
#include "tst_CambiosSinGuardar.moc"
