// The connection settings: each stop change stored at once and the list
// reloaded from the server, the minutes stored on leaving, the messages of a
// missing choice, and the right the server checks.
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "Administracion.h"
#include "Pruebas.h"
#include "RechazoServidor.h"
#include "Usuario.h"
#include "admin/frmParametrosCombinaciones.h"
#include "platform/Modal.h"
#include "platform/fpLongInteger.h"

// The tests count on the demo data holding three stops and a wait of 90 minutes, and they check
// both the window and the tables, since a list that looks right does not prove that the server
// stored it.
class PruebaCombinaciones : public QObject {
    Q_OBJECT

    static QStringList Textos(const QListWidget* lista)
    {
        QStringList textos;
        for (int i = 0; i < lista->count(); ++i)
            textos << lista->item(i)->text();
        return textos;
    }
    static const QString kParadas;

private Q_SLOTS:
    void agregarYQuitarParadas()
    {
        Administracion::Cliente c;
        frmParametrosCombinaciones v;
        QVERIFY(v.Cargar());
        QCOMPARE(v.fpMinutosEspera->Valor(), 90);
        QCOMPARE(v.lstParadas->count(), 3);
        // After loading no stop is selected; sinEleccionNoSeEnviaNada relies on this to reach the
        // message for a missing choice.
        QCOMPARE(v.lstParadas->currentRow(), -1);
        v.txtDescripcion->setText("Mendoza");
        v.cmdBuscarParada->click();
        QVERIFY(v.lstParadasBusqueda->count() >= 1);
        v.lstParadasBusqueda->setCurrentRow(0);
        // Text and id are copied now, because the removal is checked later by id in the table and
        // by text in the list.
        const QString elegida = v.lstParadasBusqueda->item(0)->text();
        const QString id = v.lstParadasBusqueda->item(0)->data(Qt::UserRole).toString();
        // The minutes typed and not stored come back as the server keeps them.
        QVERIFY(v.fpMinutosEspera->SetValue("15"));
        v.cmdParadaAgregar->click();
        // The 15 typed above is gone: adding a stop reloads the window from the server, which
        // still has 90.
        QCOMPARE(v.fpMinutosEspera->Valor(), 90);
        QCOMPARE(v.lstParadas->count(), 4);
        // After the reload the added stop is the selected one, so the remove button below acts on
        // it without another choice. After the removal no row is selected.
        QCOMPARE(v.lstParadas->currentItem()->text(), elegida);
        QCOMPARE(c.Valor(kParadas), QString("4"));
        v.cmdParadaQuitar->click();
        QCOMPARE(v.lstParadas->count(), 3);
        QVERIFY(!Textos(v.lstParadas).contains(elegida));
        QCOMPARE(v.lstParadas->currentRow(), -1);
        QCOMPARE(c.Valor("SELECT count(*) FROM ServiciosCombinacionesParadas WHERE Parada = " + id), QString("0"));
    }

    void sinEleccionNoSeEnviaNada()
    {
        Administracion::Cliente c;
        frmParametrosCombinaciones v;
        QVERIFY(v.Cargar());
        // Taken after loading, so that the comparison covers just the two clicks.
        const auto huellas = c.servidor.Huellas();
        v.cmdParadaAgregar->click();
        v.cmdParadaQuitar->click();
        QCOMPARE(Administracion::Mensajes(), QStringList({"Debe seleccionar la parada que desea agregar",
                                                          "Debe seleccionar la parada que desea quitar."}));
        QCOMPARE(Plataforma::GanchoMensajes::Mostrados()[0].titulo, QString("Combinaciones"));
        QCOMPARE(c.servidor.Huellas(), huellas);
    }

    void losMinutosSeGuardanAlVolver()
    {
        Administracion::Cliente c;
        frmParametrosCombinaciones v;
        // The value is typed and the window left inside the script, since MostrarModal does not
        // return until the window closes.
        Plataforma::GanchoModal::Guionar("frmParametrosCombinaciones", [&](QWidget*) {
            QVERIFY(v.fpMinutosEspera->SetValue("45"));
            v.cmdVolver->click();
        });
        Plataforma::MostrarModal(&v);
        QCOMPARE(c.Valor("SELECT MinutosMaximosEspera FROM ServiciosCombinacionesParametros"), QString("45"));
        // The close box stores nothing.
        frmParametrosCombinaciones otra;
        Plataforma::GanchoModal::Guionar("frmParametrosCombinaciones", [&](QWidget*) {
            QVERIFY(otra.fpMinutosEspera->SetValue("30"));
            otra.close();
        });
        Plataforma::MostrarModal(&otra);
        // Still the 45 stored by the first window; had the close box saved, it would be 30.
        QCOMPARE(c.Valor("SELECT MinutosMaximosEspera FROM ServiciosCombinacionesParametros"), QString("45"));
    }

    // The user types the minutes and leaves by Volver; the server refuses:
    // its message alone, the window stays with the minutes typed, nothing
    // stored; Volver again stores them once the server takes them.
    void unosMinutosRechazadosQuedanEnLaVentana()
    {
        Administracion::Cliente c;
        frmParametrosCombinaciones v;
        QVERIFY(v.Cargar());
        QVERIFY(Usuario::Mostrar(&v));
        QVERIFY(Usuario::EscribirSobre(v.fpMinutosEspera, "45"));
        QVERIFY(Usuario::Tab());
        {
            // The refusal lasts as long as this block. That is why the same button, pressed again
            // further down, gets through and stores the 45.
            RechazoServidor r("Servicios_Combinaciones_Parametros_Upd", "No tiene permiso para modificar los parámetros de combinaciones",
                              RechazoServidor::Forma::Error);
            QVERIFY(Usuario::Pulsar(v.cmdVolver));
            QCOMPARE(r.Rechazadas(), 1);
        }
        QCOMPARE(Administracion::Mensajes(), QStringList{"No tiene permiso para modificar los parámetros de combinaciones"});
        QVERIFY(v.isVisible());
        QCOMPARE(v.fpMinutosEspera->Valor(), 45);
        // The window shows 45 while the table keeps 90, so the refused value is not lost and can
        // be sent again.
        QCOMPARE(c.Valor("SELECT MinutosMaximosEspera FROM ServiciosCombinacionesParametros"), QString("90"));
        QVERIFY(Usuario::Pulsar(v.cmdVolver));
        // Polls instead of checking once, as the window may need a few turns of the event loop to
        // hide.
        QTRY_VERIFY(!v.isVisible());
        QCOMPARE(c.Valor("SELECT MinutosMaximosEspera FROM ServiciosCombinacionesParametros"), QString("45"));
    }

    void sinElDerechoElServidorNoCambiaNada()
    {
        // This user logs in normally and can open the window, but lacks the right to change these
        // settings.
        Administracion::Cliente c(1003);
        frmParametrosCombinaciones v;
        QVERIFY(v.Cargar());
        // A stop must be selected first; otherwise the window would stop at its own message and
        // the server's check would never be reached.
        v.lstParadas->setCurrentRow(0);
        v.cmdParadaQuitar->click();
        QCOMPARE(c.Valor(kParadas), QString("3"));
        QCOMPARE(v.lstParadas->count(), 3);
        // Searches all the messages joined together, so the test does not depend on the refusal
        // being the only one shown.
        QVERIFY(Administracion::Mensajes().join("|").contains("No tiene permiso para modificar los parámetros de combinaciones"));
    }
};

// A static QString member cannot be given its value inside the class without inline, so it is
// defined here.
const QString PruebaCombinaciones::kParadas = QStringLiteral("SELECT count(*) FROM ServiciosCombinacionesParadas");

ZOLM_PRUEBA(PruebaCombinaciones)
#include "tst_Combinaciones.moc"
