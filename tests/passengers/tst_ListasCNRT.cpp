// The regulator lists window: the range rule of the search, the colours and
// commands of each list state after a search, the update answered by the
// server and the command that looks at the state again, the dialogs it
// opens with the list's data, and the PDF kept in the private temporary
// folder and saved elsewhere only when the user says so.
#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <optional>

#include "ListasDePrueba.h"
#include "Pruebas.h"
#include "RechazoServidor.h"
#include "Usuario.h"
#include "passengers/regulator/frmListasCNRT.h"
#include "passengers/regulator/frmListasEstadosCNRT.h"
#include "passengers/regulator/frmListasPasajerosCNRT.h"
#include "platform/ArchivosPrograma.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/fpDateTime.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias_Grillas.h"

namespace {

using ListasDePrueba::Carpeta;
using ListasDePrueba::Cliente;

// The day the known service departs; ConLista dates its list and states on it and AbrirListas
// searches it, so these have to change together.
const QDate kSalida(2024, 3, 5);

// The known service with a list in that state, its passengers declared (the
// second a pass coupon) and its PDF.
void ConLista(Cliente& c, const QString& estado)
{
    // The service has to exist first: the UPDATE statements below would otherwise match no row and
    // leave the state unset without an error.
    c.ServicioConocido();
    // The two history rows differ on purpose: the "E" row has no reply and the later "A" row has
    // one, which lets the history dialog be tested both ways. The service carries the requested
    // state in CNRTListaEstado, so the history stays E then A whatever estado is. The PDF is cast
    // to BLOB so that it is stored as bytes.
    c.Sql("UPDATE Servicios SET CNRTListaEstado = '" + estado + "', CNRTListaPaxAutom = 1 WHERE ServicioId = 990001;"
          "UPDATE BoletosPasajeros SET EsAbono = 1 WHERE Boleto = 7002;"
          "INSERT INTO CNRT_Listas (ListaNro, ServicioId, Alta, PDF) VALUES "
          "(990001, 990001, '2024-03-05 05:00:00', CAST('%PDF-1.4 prueba' AS BLOB));"
          "INSERT INTO CNRT_ListasNumeros (ListaNro, NroCNRT) VALUES (990001, 'CNRT-0042');"
          "INSERT INTO CNRT_ListasPasajeros (ListaNro, Orden, Empresa, Boleto) VALUES "
          "(990001, 1, 'ZOL', 7001), (990001, 2, 'ZOL', 7002);"
          "INSERT INTO CNRT_ListasEstados (ServicioId, ListaNro, Estado, Fecha, Usuario, Observacion, XMLResponse) VALUES "
          "(990001, 990001, 'E', '2024-03-05 05:00:00', 'PROCESO', 'Lista enviada', NULL),"
          "(990001, 990001, 'A', '2024-03-05 05:10:00', 'PROCESO', 'Respuesta', "
          "'<EnvioResult><errores/><mensajes><EnvioResultMessage><FieldMessage>Aceptada</FieldMessage>"
          "</EnvioResultMessage></mensajes></EnvioResult>');");
}

// The window loaded, searching the day of the known service.
std::unique_ptr<frmListasCNRT> AbrirListas(const QString& empresa = QStringLiteral("ZOL Zolm Bus"))
{
    // Returns null when loading fails, so callers check the pointer before using it. The dates are
    // set after Cargar, so they replace whatever loading put there, and both ends take the same
    // day. The Cliente with the data must be created before calling this, because the search runs
    // here.
    auto w = std::make_unique<frmListasCNRT>();
    w->Empresa = empresa;
    if (!w->Cargar())
        return {};
    w->Te_fec_desde->SetFecha(kSalida);
    w->TE_fec_hasta->SetFecha(kSalida);
    w->BuscarListasCNRT();
    return w;
}

// The order is update, rectify, resend; the expected lists in the tests are written in that order.
QList<bool> Comandos(const frmListasCNRT& w)
{
    return {w.cmdActualizarLista->isEnabled(), w.cmdRectificarLista->isEnabled(), w.cmdReenviarLista->isEnabled()};
}

} // namespace

class PruebaListasCNRT : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void elRangoDeLaBusqueda_data()
    {
        // "dias" is added to the first date, while the window counts both ends: 2 is a range of
        // three days and passes, 3 is the "4 días" of the question. A "respuesta" of 0 means that
        // no question is expected and no answer is prepared.
        QTest::addColumn<int>("dias");
        QTest::addColumn<int>("respuesta");
        QTest::addColumn<bool>("busca");
        QTest::addColumn<QStringList>("textos");
        const QString pregunta = QStringLiteral(
            "Seleccionó un rango de 4 días.\nSe recomienda no ingresar un rango mayor a 3 días para evitar demoras.\n"
            "¿Desea continuar con la operación? ");
        QTest::newRow("el mismo dia") << 0 << 0 << true << QStringList();
        QTest::newRow("tres dias pasan") << 2 << 0 << true << QStringList();
        QTest::newRow("cuatro preguntan y si") << 3 << int(vb::vbYes) << true << QStringList{pregunta};
        QTest::newRow("cuatro preguntan y no") << 3 << int(vb::vbNo) << false << QStringList{pregunta};
        // An inverted range is refused with a plain message and no choice, so it has no answer
        // either.
        QTest::newRow("hasta antes que desde") << -1 << 0 << false
                                               << QStringList{"La Fecha Desde debe ser menor que Fecha Hasta"};
    }
    void elRangoDeLaBusqueda()
    {
        QFETCH(int, dias);
        QFETCH(int, respuesta);
        QFETCH(bool, busca);
        QFETCH(QStringList, textos);
        Cliente c;
        auto w = AbrirListas();
        QVERIFY(w);
        w->Te_fec_desde->SetFecha(QDate(2024, 3, 1));
        w->TE_fec_hasta->SetFecha(QDate(2024, 3, 1).addDays(dias));
        // The times take no part.
        w->txtHoraDesde->SetValue("23:00");
        w->txtHoraHasta->SetValue("01:00");
        if (respuesta)
            Plataforma::GanchoMensajes::Responder(respuesta);
        // The answer has to be queued before this call, since the question is asked inside it.
        QCOMPARE(w->ValidarFiltrosListas(), busca);
        QCOMPARE(Pruebas::TextosMostrados(), textos);
        // Checked just for the question; the message for inverted dates has its own text and its
        // title is not compared.
        if (!textos.isEmpty() && dias == 3)
            QCOMPARE(Plataforma::GanchoMensajes::Mostrados().constFirst().titulo,
                     QString("Búsqueda de Servicios en Venta"));
    }

    void sinEmpresaNoBusca()
    {
        Cliente c;
        auto w = AbrirListas(QString());
        QVERIFY(w);
        // Emptied after loading, so the rule meets an empty company whatever loading left in the
        // box. Expecting exactly one message also shows that the search made by AbrirListas gave
        // none.
        w->cmbEmpresa->setEditText(QString());
        QVERIFY(!w->ValidarFiltrosListas());
        QCOMPARE(Pruebas::TextosMostrados(), QStringList({" Debe seleccionar una empresa"}));
    }

    void cadaEstadoConSuColorYSusComandos_data()
    {
        // Each row pairs a state letter with the background of its row in the grid and with the
        // commands it allows. For example, "A" allows update and rectify but not resend, and "R"
        // allows resend alone. A default QColor means that the cell has no colour of its own.
        QTest::addColumn<QString>("estado");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QList<bool>>("comandos");
        QTest::newRow("P") << "P" << QColor(244, 247, 170) << QList<bool>{false, false, false};
        QTest::newRow("E") << "E" << QColor(215, 189, 136) << QList<bool>{false, false, false};
        QTest::newRow("A") << "A" << QColor(185, 255, 185) << QList<bool>{true, true, false};
        QTest::newRow("R") << "R" << QColor(242, 174, 189) << QList<bool>{false, false, true};
        QTest::newRow("T") << "T" << QColor(56, 205, 90) << QList<bool>{true, true, false};
        QTest::newRow("D") << "D" << QColor(105, 218, 131) << QList<bool>{false, true, false};
        QTest::newRow("S") << "S" << QColor(235, 126, 151) << QList<bool>{false, true, false};
        QTest::newRow("H") << "H" << QColor(248, 205, 215) << QList<bool>{true, true, false};
        QTest::newRow("N") << "N" << QColor() << QList<bool>{false, false, false};
        // State letters are compared with their case: "a" is not taken as "A" and gets neither
        // colour nor commands.
        QTest::newRow("minuscula") << "a" << QColor() << QList<bool>{false, false, false};
    }
    void cadaEstadoConSuColorYSusComandos()
    {
        QFETCH(QString, estado);
        QFETCH(QColor, color);
        QFETCH(QList<bool>, comandos);
        Cliente c;
        ConLista(c, estado);
        auto w = AbrirListas();
        QVERIFY(w);
        QCOMPARE(w->grdListasCNRT->MaxRows(), 1);
        // The code shown is the service's, 9901, not its ServicioId, 990001.
        QCOMPARE(w->Dato("Codigo"), QString("9901"));
        QCOMPARE(w->Dato("CNRT Nro"), QString("CNRT-0042"));
        QCOMPARE(w->Dato("Dominio"), QString("AB123CD"));
        // Arguments go column first, then row: column 4 of the first list.
        QCOMPARE(w->grdListasCNRT->Efectivo(4, 1).fondo, color);
        // The commands follow the row the search leaves current.
        QCOMPARE(Comandos(*w), comandos);
        QCOMPARE(w->grdListasCNRT->ColsFrozen(), 3);
        QVERIFY(w->grdListasCNRT->Efectivo(2, 1).bloqueada);

        // A search that finds nothing leaves them all off.
        w->Te_fec_desde->SetFecha(kSalida.addDays(1));
        w->TE_fec_hasta->SetFecha(kSalida.addDays(1));
        w->BuscarListasCNRT();
        QCOMPARE(w->grdListasCNRT->MaxRows(), 0);
        QCOMPARE(Comandos(*w), (QList<bool>{false, false, false}));
    }

    void losFiltrosDeEstadoYAutomaticas()
    {
        Cliente c;
        ConLista(c, "A");
        auto w = AbrirListas();
        QVERIFY(w);
        // The filter is chosen by its full text, letter and name, so the entry must exist in that
        // form before the steps below mean anything.
        QVERIFY(w->cmbEstadosLista->findText("A Aceptada") >= 0);
        // Changing a filter is followed by an explicit search each time; the row count is compared
        // after that search.
        w->cmbEstadosLista->setEditText("R Rechazada");
        w->BuscarListasCNRT();
        QCOMPARE(w->grdListasCNRT->MaxRows(), 0);
        // Back to the matching state before touching the next filter, so that the empty grid at
        // the end can only come from the check box.
        w->cmbEstadosLista->setEditText("A Aceptada");
        w->BuscarListasCNRT();
        QCOMPARE(w->grdListasCNRT->MaxRows(), 1);
        // ConLista marks the service with CNRTListaPaxAutom = 1, so leaving out the automatic
        // lists removes it.
        w->chkListasAutomaticas->setChecked(false);
        w->BuscarListasCNRT();
        QCOMPARE(w->grdListasCNRT->MaxRows(), 0);
    }

    void actualizarLoPideYBuscaDeNuevo()
    {
        Cliente c;
        ConLista(c, "A");
        auto w = AbrirListas();
        QVERIFY(w);
        QVERIFY(w->cmdActualizarLista->isEnabled());
        // One click does the whole round: the server is asked, the message is shown and the search
        // runs again. That is why the row already reads "P" below, with no search made by the
        // test, and the commands are off as for any pending list.
        w->cmdActualizarLista->click();
        const auto& mostrados = Plataforma::GanchoMensajes::Mostrados();
        QCOMPARE(mostrados.size(), 1);
        QCOMPARE(mostrados[0].texto, QString("Se ha solicitado la actualización de la lista de pasajeros"));
        QCOMPARE(mostrados[0].titulo, QString("Actualizar Lista"));
        QCOMPARE(mostrados[0].icono, int(vb::vbInformation));
        QCOMPARE(c.Valor("SELECT CNRTListaEstado FROM Servicios WHERE ServicioId = 990001"), QString("P"));
        QCOMPARE(w->Dato("EstadoCodigo"), QString("P"));
        QCOMPARE(Comandos(*w), (QList<bool>{false, false, false}));

        // The command looks at the row's state again: a pending list is not sent for.
        Pruebas::LimpiarGanchos();
        // Counted after the accepted update, so the comparison at the end sees just what the two
        // calls below add, which must be nothing.
        const QString estados = c.Valor("SELECT count(*) FROM CNRT_ListasEstados WHERE ServicioId = 990001");
        // The handlers are called directly because the buttons are disabled by now, and click() on
        // a disabled button does nothing. This reaches the check inside the handler, which must
        // hold even when the button's state doesn't stop the call.
        w->cmdActualizarLista_Click();
        w->cmdReenviarLista_Click();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
        QCOMPARE(c.Valor("SELECT count(*) FROM CNRT_ListasEstados WHERE ServicioId = 990001"), estados);
    }

    // An update the server refuses: its message alone, the list's state as it was, the row and its commands where the
    // user left them.
    void actualizarRechazadoPorElServidor_data()
    {
        // "causa" selects how the server call is made to fail; "mensaje" is the single text the
        // user must see for it.
        QTest::addColumn<QString>("causa");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("rechazada") << "rechazo" << "El regulador no acepta actualizaciones en este momento";
        QTest::newRow("un error del servidor") << "error" << "Se perdió la conexión con el servidor";
        QTest::newRow("sin respuesta") << "retorno" << "El servidor no respondió a la operación";
        QTest::newRow("otro usuario ya la pidió") << "pedida"
                                                  << "La lista de pasajeros no puede actualizarse en su estado actual (P)";
    }
    void actualizarRechazadoPorElServidor()
    {
        QFETCH(QString, causa);
        QFETCH(QString, mensaje);
        Cliente c;
        ConLista(c, "A");
        auto w = AbrirListas();
        QVERIFY(w);
        QVERIFY(Usuario::Mostrar(w.get()));
        const QString estados = c.Valor("SELECT count(*) FROM CNRT_ListasEstados WHERE ServicioId = 990001");
        // Built in place further down, at most one of the two per row, and kept alive to the end
        // of the test so that it is in force when the button is pressed. Both are declared after
        // the Cliente and so are destroyed before it, which matters because the lambda refers to
        // it.
        std::optional<RechazoServidor> rechazo;
        // Stands for another user: the lambda changes the state to "P" just before the call is
        // made, after this window has already read "A". The button is therefore still enabled, and
        // it is the server that refuses.
        std::optional<AntesDeLlamada> otro;
        const QString actualizar = QStringLiteral("CNRT_Lista_Actualizar");
        if (causa == QLatin1String("rechazo"))
            rechazo.emplace(actualizar, mensaje);
        else if (causa == QLatin1String("error"))
            rechazo.emplace(actualizar, mensaje, RechazoServidor::Forma::Error);
        else if (causa == QLatin1String("retorno"))
            rechazo.emplace(actualizar, mensaje, RechazoServidor::Forma::Retorno);
        else
            otro.emplace(actualizar, [&] { c.Sql("UPDATE Servicios SET CNRTListaEstado = 'P' WHERE ServicioId = 990001"); });
        QVERIFY(Usuario::Pulsar(w->cmdActualizarLista));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
        // In the "pedida" case the "P" was written by the other user's change; in the rest the
        // refusal must leave "A".
        QCOMPARE(c.Valor("SELECT CNRTListaEstado FROM Servicios WHERE ServicioId = 990001"),
                 causa == QLatin1String("pedida") ? QString("P") : QString("A"));
        QCOMPARE(c.Valor("SELECT count(*) FROM CNRT_ListasEstados WHERE ServicioId = 990001"), estados);
        QVERIFY(w->isVisible());
        // After a refusal the window doesn't search again, so even in the "pedida" case the row
        // still shows the "A" it was loaded with, while the table already has "P".
        QCOMPARE(w->Dato("EstadoCodigo"), QString("A"));
    }

    void losDialogosRecibenLaLista()
    {
        Cliente c;
        ConLista(c, "A");
        auto w = AbrirListas();
        QVERIFY(w);
        // Set inside the scripts and checked at the end. Without them a dialog that never opened
        // would pass, because none of the checks inside its script would have run.
        bool pasajeros = false, historial = false;
        // The script is registered under the dialog's name before the click that opens it, and it
        // runs while the dialog is open. A QVERIFY that fails in here returns from the lambda
        // alone, not from the test.
        Plataforma::GanchoModal::Guionar("frmListasPasajerosCNRT", [&](QWidget* v) {
            auto* d = qobject_cast<frmListasPasajerosCNRT*>(v);
            QVERIFY(d);
            pasajeros = true;
            QCOMPARE(d->ServicioID, qint64(990001));
            QCOMPARE(d->txtNroCNRT->text(), QString("CNRT-0042"));
            QCOMPARE(d->txtDominio->text(), QString("AB123CD"));
            QCOMPARE(d->txtIdOperador->text(), QString("0"));
            QCOMPARE(d->txtListaNro->text(), QString("990001"));
            QCOMPARE(d->grdPasajerosCNRT->MaxRows(), 2);
            // Ticket 7002 was made a pass by ConLista, and the "(*)" after its number marks it;
            // the note in Label12 goes with that mark.
            QCOMPARE(FuncionesVarias::GrillaDatoLeer(d->grdPasajerosCNRT, "NroBoleto", 2).value_or(QString()),
                     QString("7002 (*)"));
            // Only the last row is a pass: the note shows.
            QVERIFY(!d->Label12->isHidden());
            QVERIFY(d->grdPasajerosCNRT->Efectivo(3, 1).bloqueada);
        });
        w->cmdMostrar->click();
        Plataforma::GanchoModal::Guionar("frmListasEstadosCNRT", [&](QWidget* v) {
            auto* d = qobject_cast<frmListasEstadosCNRT*>(v);
            QVERIFY(d);
            historial = true;
            QCOMPARE(d->txtServicio->text(), QString("9901"));
            QCOMPARE(d->txtEmpresa->text(), QString("ZOL Zolm Bus"));
            QCOMPARE(d->txtClase->text(), QString("Público - Larga Distancia"));
            QCOMPARE(d->grdListaEstados->MaxRows(), 2);
            // The first state was sent and has no reply yet.
            QCOMPARE(d->lblXML->text(), QString("No hay respuesta disponible para la seleccion actual"));
            // Column 1, row 2: the "A" state, the one with XML stored. The reply is then asked for
            // directly, and the label that said there was none must be empty.
            d->grdListaEstados->SetActiveCell(1, 2);
            d->MostrarRespuestaEstado();
            QVERIFY(d->lblXML->text().isEmpty());
            QVERIFY(d->Nodo("MSG0OBS0"));
            // The text comes from the FieldMessage element of the XML that ConLista stored.
            QCOMPARE(d->Nodo("MSG0OBS0")->text(0), QString("Aceptada"));
        });
        w->cmdVerEstados->click();
        QVERIFY(pasajeros);
        QVERIFY(historial);
    }

    void unaListaSinPasajerosNoMuestraLaNota()
    {
        Cliente c;
        ConLista(c, "A");
        // With no WHERE clause the mark is removed from every passenger. The list keeps its two
        // rows, and the note goes because none of them is a pass.
        c.Sql("UPDATE BoletosPasajeros SET EsAbono = 0");
        frmListasPasajerosCNRT d;
        d.ServicioID = 990001;
        QVERIFY(d.Cargar());
        QCOMPARE(d.grdPasajerosCNRT->MaxRows(), 2);
        QVERIFY(d.Label12->isHidden());
        c.Sql("DELETE FROM CNRT_ListasPasajeros");
        // A second window, so that the empty list is seen from a fresh load and not through what
        // the first one had already read. An empty list must still load successfully.
        frmListasPasajerosCNRT vacia;
        vacia.ServicioID = 990001;
        QVERIFY(vacia.Cargar());
        QCOMPARE(vacia.grdPasajerosCNRT->MaxRows(), 0);
        QVERIFY(vacia.Label12->isHidden());
    }

    void elPdfSeGuardaSoloSiElUsuarioLoDice()
    {
        Cliente c;
        ConLista(c, "A");
        auto w = AbrirListas();
        QVERIFY(w);
        // Printing first writes the stored PDF to a file in the private folder, then offers the
        // menu from which it can be saved.
        w->cmdImprimir->click();
        QVERIFY(w->mnuPdf->isVisible());
        w->mnuPdf->hide();
        QVERIFY(w->ArchivoPdf.startsWith(Plataforma::CarpetaTemporalPrivada()));
        // The name starts with two ids, both 990001 in this data, and more follows, so just the
        // beginning is compared.
        QVERIFY(QFileInfo(w->ArchivoPdf).fileName().startsWith("990001_990001_"));
        QCOMPARE(Pruebas::LeerArchivo(w->ArchivoPdf), QByteArray("%PDF-1.4 prueba"));
        // The mask keeps the read bits of group and others, and none may be set: the file holds
        // passengers' data.
        QCOMPARE(QFile::permissions(w->ArchivoPdf) & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());

        Carpeta carpeta;
        const QString destino = carpeta.Ruta() + "lista.pdf";
        // The destination exists beforehand with other contents, so that a replacement and a
        // refusal can be told apart by reading it.
        Pruebas::EscribirArchivo(destino, "otro");
        // Prepares one opening of the save dialog that types the path and accepts. The path is
        // captured by value because the script runs later, after this lambda has returned and its
        // parameter is gone.
        const auto guion = [](const QString& ruta) {
            Plataforma::GanchoModal::Guionar("DialogPdf", [ruta](QWidget* d) {
                auto* nombre = d->findChild<QLineEdit*>("fileNameEdit");
                QVERIFY(nombre);
                nombre->setText(ruta);
                static_cast<QDialog*>(d)->accept();
            });
        };
        // Over an existing file it asks; No brings the dialog back, and cancelling it keeps both files.
        guion(destino);
        Plataforma::GanchoModal::Guionar("DialogPdf", [](QWidget* d) { static_cast<QDialog*>(d)->reject(); });
        Plataforma::GanchoMensajes::Responder(vb::vbNo);
        // Kept as a copy because a successful save changes ArchivoPdf to the destination, and the
        // temporary path is still needed to check that its file is gone.
        const QString temporal = w->ArchivoPdf;
        w->mnuGuardar->trigger();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList({"El archivo lista.pdf ya existe. ¿Desea reemplazarlo?"}));
        QCOMPARE(Pruebas::LeerArchivo(destino), QByteArray("otro"));
        QVERIFY(QFile::exists(temporal));

        // After Yes the destination takes the PDF's bytes, the temporary file is removed and
        // ArchivoPdf follows the file to its new place.
        guion(destino);
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        w->mnuGuardar->trigger();
        QCOMPARE(Pruebas::LeerArchivo(destino), QByteArray("%PDF-1.4 prueba"));
        QVERIFY(!QFile::exists(temporal));
        QCOMPARE(w->ArchivoPdf, destino);
    }

    void sinPdfLoDice()
    {
        Cliente c;
        ConLista(c, "A");
        // The list still exists and is found by the search; it is just its PDF that is NULL. The
        // message takes the place of the menu.
        c.Sql("UPDATE CNRT_Listas SET PDF = NULL");
        auto w = AbrirListas();
        QVERIFY(w);
        w->cmdImprimir->click();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList({"No hay archivo PDF generado"}));
        QVERIFY(!w->mnuPdf->isVisible());
    }
};

ZOLM_PRUEBA(PruebaListasCNRT)
#include "tst_ListasCNRT.moc"
