// The special-trip contracts against a fresh demo database: the board's
// period and switches, the state pictures, what "Generar" does for each
// state, the generation dialog's modes and the database's generation, and
// the day's event sheet with its editable and closed rows, its batch save
// and its two prints.
#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "ClientePasajeros.h"
#include "EmbarquesDePrueba.h"
#include "Pruebas.h"
#include "RechazoServidor.h"
#include "Usuario.h"
#include "app/FuenteReporteAplicacion.h"
#include "passengers/special/FiltrosContratos.h"
#include "passengers/special/frmViajesEspecialesContratoGenerar.h"
#include "passengers/special/frmViajesEspecialesContratoServiciosEventos.h"
#include "passengers/special/frmViajesEspecialesPrincipal.h"
#include "platform/ControlReporte.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/fpDoubleSingle.h"
#include "platform/vaSpread.h"

namespace {
namespace tst_ViajesEspecialesInterno {

// Builds the board and loads it, but does not search, so the grid is still empty on return. The
// tests declare their ClientePasajeros before calling this, so the board is also destroyed before
// it.
std::unique_ptr<frmViajesEspecialesPrincipal> Tablero()
{
    auto t = std::make_unique<frmViajesEspecialesPrincipal>();
    t->Cargar();
    return t;
}

// The board over every demo contract of ZOL: the period from the oldest one entered.
void PeriodoCompleto(ClientePasajeros& c, frmViajesEspecialesPrincipal& t)
{
    // The bounds come from the contracts of all companies, with no filter on ZOL, so the period
    // covers ZOL's contracts whatever the others hold. date() drops the time of day, which leaves
    // exactly the yyyy-MM-dd text that fromString parses.
    t.fpFechaDesde->SetFecha(QDate::fromString(
        c.Valor("SELECT date(min(AltaFecha)) FROM ViajesEspecialesContratos"), QStringLiteral("yyyy-MM-dd")));
    t.fpFechaHasta->SetFecha(QDate::fromString(
        c.Valor("SELECT date(max(AltaFecha)) FROM ViajesEspecialesContratos"), QStringLiteral("yyyy-MM-dd")));
}

// Finds the row by comparing the whole trimmed text of the number column, so 10 would not match
// 104. Rows count from 1, and 0 means that the contract is not listed.
int FilaDeContrato(const frmViajesEspecialesPrincipal& t, int numero)
{
    for (int f = 1; f <= t.grContratos->MaxRows(); ++f)
        if (t.grContratos->GetText(t.Columna().Numero, f).trimmed() == QString::number(numero))
            return f;
    return 0;
}

// The numbers come out in grid order. A test that compares the joined list therefore checks the
// order of the rows as well as which contracts were listed.
QStringList Numeros(const frmViajesEspecialesPrincipal& t)
{
    QStringList n;
    for (int f = 1; f <= t.grContratos->MaxRows(); ++f)
        n << t.grContratos->GetText(t.Columna().Numero, f).trimmed();
    return n;
}

// Joins the texts shown so far with a bar, so that one comparison checks both the wording and the
// count: two messages give "a|b", which equals neither alone, and no message gives an empty
// string. Taking the texts also empties the record, so a second call reports just what was shown
// in between.
QString MensajesUnidos() { return Pruebas::TomarTextosMostrados().join(u'|'); }

} // namespace tst_ViajesEspecialesInterno
} // namespace

// Each test works on its own ClientePasajeros and its own board, so what one changes in the
// database or in the filters does not reach the next. The functions ending in _data fill the table
// whose columns QFETCH reads by name, and the test of the same name runs once per row.
class PruebaContratosViajesEspeciales : public QObject {
    Q_OBJECT
private slots:
    void abreConElPeriodoYLosInterruptores()
    {
        ClientePasajeros c;
        auto t = tst_ViajesEspecialesInterno::Tablero();
        QCOMPARE(t->windowTitle(), QStringLiteral("Viajes Especiales"));
        // The default period runs from fifteen days ago to today. With today on the 20th it starts
        // on the 5th.
        QCOMPARE(t->fpFechaDesde->Fecha(), RelojSistema::Hoy().addDays(-15));
        QCOMPARE(t->fpFechaHasta->Fecha(), RelojSistema::Hoy());
        // The date is checked again as text, because the value could be right while the field
        // shows it in another format.
        QCOMPARE(t->fpFechaDesde->text(), RelojSistema::Hoy().addDays(-15).toString("dd/MM/yyyy"));
        QVERIFY(t->chkAutorizado->isChecked() && t->chkFacturado->isChecked() && t->chkGenerado->isChecked());
        QVERIFY(t->cmbEmpresa->currentText().startsWith("ZOL "));
        // These are lower bounds, not exact counts, so the lists may grow without breaking the
        // test.
        QVERIFY(t->cmbCliente->count() >= 5 && t->cmbContratoTipo->count() >= 4);
        // Loading the window must not search by itself: the grid has no rows until Consultar runs.
        QCOMPARE(t->grContratos->MaxRows(), 0);
    }

    void laBusquedaRechazaAntesDeLlamar_data()
    {
        QTest::addColumn<int>("caso");
        QTest::addColumn<QString>("mensaje");
        // The number in the first column picks which filter the test spoils: 0 empties the
        // company, 1 empties the starting date, and 2 moves the starting date past the end date.
        QTest::newRow("sin empresa") << 0 << "Debe Seleccionar una empresa";
        QTest::newRow("sin fecha desde") << 1 << "Debe Ingresar las Fechas del Período a Consultar";
        // The comparison is exact, so the double space, the asterisks and the trailing space
        // belong to the expected text.
        QTest::newRow("desde después de hasta") << 2 << "La Fecha Desde,  Debe Ser Menor Que la Fecha *Hasta* ";
    }
    void laBusquedaRechazaAntesDeLlamar()
    {
        QFETCH(int, caso);
        QFETCH(QString, mensaje);
        ClientePasajeros c;
        auto t = tst_ViajesEspecialesInterno::Tablero();
        // Each case spoils one filter and leaves the others as loaded, so the message can come
        // from just that one rule. In the last case the start is one day after the end, the
        // smallest inversion there can be.
        if (caso == 0)
            t->cmbEmpresa->setEditText(QString());
        else if (caso == 1)
            t->fpFechaDesde->SetFecha(QDate());
        else
            t->fpFechaDesde->SetFecha(t->fpFechaHasta->Fecha().addDays(1));
        // Whatever was recorded while the window loaded is dropped here, so the comparison sees
        // just what Consultar shows.
        Pruebas::LimpiarGanchos();
        t->Consultar();
        QCOMPARE(tst_ViajesEspecialesInterno::MensajesUnidos(), mensaje);
        QCOMPARE(t->grContratos->MaxRows(), 0);
    }

    // Each state switch adds its contracts; not authorised and void ones always come.
    void losInterruptoresEligenLosEstados_data()
    {
        QTest::addColumn<bool>("autorizado");
        QTest::addColumn<bool>("facturado");
        QTest::addColumn<bool>("generado");
        QTest::addColumn<QString>("numeros");
        // The rows together tell which switch brings which contract. With all switches off 101 and
        // 106 remain; the authorised switch adds 102 and 107, and the other two add 103, 104 and
        // 105.
        QTest::newRow("todos") << true << true << true << "101,102,103,104,105,106,107";
        QTest::newRow("solo autorizados") << true << false << false << "101,102,106,107";
        QTest::newRow("ninguno: tres blancos") << false << false << false << "101,106";
        QTest::newRow("facturados y generados") << false << true << true << "101,103,104,105,106";
    }
    void losInterruptoresEligenLosEstados()
    {
        QFETCH(bool, autorizado);
        QFETCH(bool, facturado);
        QFETCH(bool, generado);
        QFETCH(QString, numeros);
        ClientePasajeros c;
        auto t = tst_ViajesEspecialesInterno::Tablero();
        // The period has to be widened before searching: 107 is older than the default period and
        // would be absent from the rows that expect it.
        tst_ViajesEspecialesInterno::PeriodoCompleto(c, *t);
        // All three switches are set, including those that are already on, so the result does not
        // rest on the state in which the board opens.
        t->chkAutorizado->setChecked(autorizado);
        t->chkFacturado->setChecked(facturado);
        t->chkGenerado->setChecked(generado);
        t->Consultar();
        QCOMPARE(tst_ViajesEspecialesInterno::Numeros(*t).join(u','), numeros);
    }

    void elPeriodoPorDefectoDejaAfueraLosViejosYUnDiaEsEntero()
    {
        ClientePasajeros c;
        auto t = tst_ViajesEspecialesInterno::Tablero();
        t->Consultar();
        const QStringList numeros = tst_ViajesEspecialesInterno::Numeros(*t);
        // 107 lies before the default period and 105 inside it. If either condition fails, the
        // numbers actually listed are printed.
        QVERIFY2(!numeros.contains("107") && numeros.contains("105"), qPrintable(numeros.join(u',')));
        // The day of contract 104 alone, from 00:00 to 23:59.
        const QDate dia = QDate::fromString(c.Valor("SELECT date(AltaFecha) FROM ViajesEspecialesContratos WHERE Numero = 104"),
                                            "yyyy-MM-dd");
        // The same date at both ends is a valid period; what the search refuses is a start later
        // than the end. Contract 104 is found only if the end date counts up to the end of its
        // day.
        t->fpFechaDesde->SetFecha(dia);
        t->fpFechaHasta->SetFecha(dia);
        t->Consultar();
        QCOMPARE(tst_ViajesEspecialesInterno::Numeros(*t), QStringList{"104"});
        // A number that no contract has: the list stays empty, with the message.
        t->fpContratoNro->SetValue("999");
        Pruebas::LimpiarGanchos();
        t->Consultar();
        QCOMPARE(tst_ViajesEspecialesInterno::MensajesUnidos(), QStringLiteral("No existen datos entre las fechas especificadas."));
        // The previous search had left contract 104 on the grid, so zero rows shows that a search
        // without results also clears the old ones.
        QCOMPARE(t->grContratos->MaxRows(), 0);
    }

    void elEstadoSeMuestraConSuImagen()
    {
        ClientePasajeros c;
        auto t = tst_ViajesEspecialesInterno::Tablero();
        tst_ViajesEspecialesInterno::PeriodoCompleto(c, *t);
        t->Consultar();
        // Reads the picture that the state cell actually shows for a contract. It is turned into a
        // QImage because images compare by content, which pixmaps do not offer.
        const auto imagen = [&](int numero) {
            const int f = tst_ViajesEspecialesInterno::FilaDeContrato(*t, numero);
            return t->grContratos->Efectivo(t->Columna().Estado, f).imagen.toImage();
        };
        // Takes the expected picture from the board's own button, at 16 by 16. The size matters,
        // since two images of different size are never equal.
        const auto de = [](QPushButton* b) { return b->icon().pixmap(16, 16).toImage(); };
        QCOMPARE(t->grContratos->Efectivo(t->Columna().Estado, 1).tipo, TipoCelda::Imagen);
        QCOMPARE(imagen(102), de(t->cmdAutorizado));
        QCOMPARE(imagen(103), de(t->cmdFacturado));
        QCOMPARE(imagen(104), de(t->cmdGenerado));             // generated, not invoiced
        QCOMPARE(imagen(105), de(t->cmdFacturadoGenerado));    // generated and invoiced
        // Contracts that are not authorised or are void have no picture at all, which is different
        // from having the wrong one.
        QVERIFY(imagen(101).isNull());
        QVERIFY(imagen(106).isNull());
        // Without this check the comparisons for 104 and 105 could both pass with one and the same
        // picture.
        QVERIFY(de(t->cmdGenerado) != de(t->cmdFacturadoGenerado));
        QVERIFY(t->grContratos->Efectivo(1, 1).bloqueada);
        QCOMPARE(t->grContratos->Efectivo(t->Columna().Numero, 1).fondo, QColor(240, 240, 240));
        // The columns the window only reads are not shown.
        const auto col = t->Columna();
        // A column counts as not shown if it is flagged hidden or has zero width. The check that
        // its index is above 0 comes first, so that a column that was not found cannot pass as a
        // hidden one.
        for (int k : {col.ContratoId, col.CodigoEstado, col.EmpresaContrato, col.Facturado}) {
            QVERIFY(k > 0);
            QVERIFY(t->grContratos->ColHidden(k) || t->grContratos->ColWidth(k) == 0);
        }
        QVERIFY(t->grContratos->ColWidth(col.Numero) > 0);
    }

    void generarSegunElEstado_data()
    {
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("operacion");   // empty: the dialog does not open
        QTest::newRow("no autorizado")
            << 101 << "El Contrato debe estar al menos Autorizado para poder generar los Servicios." << "";
        QTest::newRow("anulado") << 106 << "El Contrato se encuentra Anulado." << "";
        // "A" is the mode that offers to generate and "C" the one that just shows what exists. An
        // invoiced contract such as 103 can still be generated, while 104, already generated,
        // opens for consultation.
        QTest::newRow("autorizado: generar") << 102 << "" << "A";
        QTest::newRow("facturado: generar") << 103 << "" << "A";
        QTest::newRow("generado: consultar") << 104 << "" << "C";
    }
    void generarSegunElEstado()
    {
        QFETCH(int, numero);
        QFETCH(QString, mensaje);
        QFETCH(QString, operacion);
        ClientePasajeros c;
        auto t = tst_ViajesEspecialesInterno::Tablero();
        tst_ViajesEspecialesInterno::PeriodoCompleto(c, *t);
        t->Consultar();
        // GenerarServicios works on the contract of the active row, so the row is chosen here the
        // way a click would do it.
        t->grContratos->SetActiveCell(2, tst_ViajesEspecialesInterno::FilaDeContrato(*t, numero));
        // Both stay empty unless the script below runs, which is how the refused cases show that
        // no dialog was opened.
        QString vista, caption;
        Pruebas::LimpiarGanchos();
        // The script is registered under the dialog's class name and receives the dialog when it
        // opens modally. That name is what makes the static_cast valid. It has to be registered
        // before GenerarServicios, which opens the dialog.
        Plataforma::GanchoModal::Guionar("frmViajesEspecialesContratoGenerar", [&](QWidget* w) {
            auto* g = static_cast<frmViajesEspecialesContratoGenerar*>(w);
            // Gathers what the board handed to the dialog in one text: for contract 102 it is
            // "A|102|ZOL|" followed by the key.
            vista = g->TipoOperacion + u'|' + g->ContratoCodigo + u'|' + g->Empresa + u'|'
                    + g->ContratoId;
            caption = g->windowTitle();
        });
        t->GenerarServicios();
        QCOMPARE(tst_ViajesEspecialesInterno::MensajesUnidos(), mensaje);
        // In the refused cases the message has already been compared above, and the test ends once
        // it is clear that the dialog stayed closed.
        if (operacion.isEmpty()) {
            QVERIFY(vista.isEmpty());
            return;
        }
        // The key is a value of its own, separate from the number the user sees, so the expected
        // one is read from the database.
        const QString id = c.Valor(QStringLiteral("SELECT ContratoId FROM ViajesEspecialesContratos WHERE Numero = %1").arg(numero));
        QCOMPARE(vista, operacion + "|" + QString::number(numero) + "|ZOL|" + id);
        QCOMPARE(caption, "Viajes Especiales - Generación - Contrato Nro: " + QString::number(numero));
    }

    // A dialog that reports Exito has the list searched again with the filters as they stand.
    void trasUnaGeneracionSeBuscaDeNuevo()
    {
        ClientePasajeros c;
        auto t = tst_ViajesEspecialesInterno::Tablero();
        tst_ViajesEspecialesInterno::PeriodoCompleto(c, *t);
        t->Consultar();
        t->grContratos->SetActiveCell(2, tst_ViajesEspecialesInterno::FilaDeContrato(*t, 102));
        // The script plays the user's part inside the dialog. The "yes" has to be ready before
        // Generar is called, because Generar asks for confirmation.
        Plataforma::GanchoModal::Guionar("frmViajesEspecialesContratoGenerar", [](QWidget* w) {
            auto* g = static_cast<frmViajesEspecialesContratoGenerar*>(w);
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            g->Generar();
        });
        t->GenerarServicios();
        QCOMPARE(c.Valor("SELECT Estado FROM ViajesEspecialesContratos WHERE Numero = 102"), QStringLiteral("G"));
        const int f = tst_ViajesEspecialesInterno::FilaDeContrato(*t, 102);
        // The database already says "G", but the grid can say so only if the board has searched
        // again: the test itself has not called Consultar since generating.
        QCOMPARE(t->grContratos->GetText(t->Columna().CodigoEstado, f).trimmed(), QStringLiteral("G"));
        // An empty list: nothing to generate.
        t->fpContratoNro->SetValue("999");
        t->Consultar();
        // The empty search has just shown its own message. It is dropped so that the comparison
        // sees just the one from GenerarServicios.
        Pruebas::LimpiarGanchos();
        t->GenerarServicios();
        QCOMPARE(tst_ViajesEspecialesInterno::MensajesUnidos(), QStringLiteral("No existe Contrato para generar."));
    }
};
ZOLM_PRUEBA(PruebaContratosViajesEspeciales)

class PruebaGeneracionContrato : public QObject {
    Q_OBJECT

    static std::unique_ptr<frmViajesEspecialesContratoGenerar> Dialogo(ClientePasajeros& c, int numero, const QString& tipo)
    {
        // Prepares the dialog as the board would, without opening it modally. The fields are
        // filled before Cargar because loading depends on them: in mode "C" the services are
        // already listed and Exito is already set when it returns.
        auto g = std::make_unique<frmViajesEspecialesContratoGenerar>();
        g->ContratoId = c.Valor(QStringLiteral("SELECT ContratoId FROM ViajesEspecialesContratos WHERE Numero = %1").arg(numero));
        g->ContratoCodigo = QString::number(numero);
        g->Empresa = QStringLiteral("ZOL");
        g->TipoOperacion = tipo;
        g->Cargar();
        return g;
    }
    static bool Generados(const frmViajesEspecialesContratoGenerar& g)
    {
        // Tells whether the grid has the layout of a generated contract, in which the service,
        // company and date columns are all shown. A false result means that at least one of the
        // three is hidden, not that all of them are.
        const int col = g.Columna(QStringLiteral("Servicio"));
        return !g.grServicios->ColHidden(col) && !g.grServicios->ColHidden(g.Columna(QStringLiteral("Empresa")))
               && !g.grServicios->ColHidden(g.Columna(QStringLiteral("Fecha")));
    }

private slots:
    void consultarMuestraLoGeneradoYDaExito()
    {
        ClientePasajeros c;
        auto g = Dialogo(c, 104, "C");
        // Consulting reports success without generating anything, and it does so as soon as the
        // dialog is loaded.
        QVERIFY(g->Exito);
        // The dialog is not shown in this test, so isVisible would be false for all the buttons.
        // isHidden tells which ones were hidden on purpose.
        QVERIFY(g->cmdAceptar->isHidden() && g->cmdCancelar->isHidden() && !g->cmdVolver->isHidden());
        QCOMPARE(g->grServicios->MaxRows(), 4);
        QVERIFY(Generados(*g));
        const int servicio = g->Columna(QStringLiteral("Servicio"));
        QVERIFY(g->grServicios->GetText(servicio, 1).startsWith(u'V'));
        QCOMPARE(g->grServicios->Efectivo(servicio, 1).fondo, QColor(209, 253, 208));
        QVERIFY(g->grServicios->ColHidden(g->Columna(QStringLiteral("ContratoServicioId"))));
        QVERIFY(g->grServicios->ColHidden(g->Columna(QStringLiteral("ServicioId"))));
        // Columna must give an index above 0 for the heading, so a changed heading fails here and
        // not in the cell check that follows.
        QCOMPARE(g->Columna(QStringLiteral("Kilómetros")) > 0, true);
        QCOMPARE(g->grServicios->Efectivo(g->Columna(QStringLiteral("Kilómetros")), 1).tipo, TipoCelda::Decimal);
        QVERIFY(g->grServicios->Efectivo(1, 1).bloqueada);
    }

    void generarPideConfirmacionYCreaLosServicios()
    {
        ClientePasajeros c;
        auto g = Dialogo(c, 103, "A");
        QVERIFY(!g->Exito);
        QVERIFY(!Generados(*g));
        // The buttons are the reverse of those in mode "C": accept is offered and return is hidden
        // until the services exist.
        QVERIFY(!g->cmdAceptar->isHidden() && g->cmdVolver->isHidden());
        // The count is kept as text and compared later, which avoids tying the test to how many
        // services the demo data holds.
        const QString antes = c.Valor("SELECT count(*) FROM Servicios");
        // No: nothing is asked of the database.
        Plataforma::GanchoMensajes::Responder(vb::vbNo);
        g->Generar();
        // Comparing the whole list shows that after a "no" the question is the only text: neither
        // a success nor an error follows.
        QCOMPARE(Pruebas::TomarTextosMostrados(),
                 QStringList{"¿ Está seguro que desea generar los Servicios del Contrato Nro: 103?"});
        QCOMPARE(c.Valor("SELECT count(*) FROM Servicios"), antes);
        QVERIFY(!g->Exito);
        // Yes: the services exist, the contract is generated and invoiced, the grid shows them.
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        // The same dialog is used again, so this also shows that answering "no" leaves it ready
        // for another attempt.
        g->Generar();
        // The question is recorded first and the result after it, so the last text is the outcome.
        QCOMPARE(Pruebas::TomarTextosMostrados().last(), QStringLiteral("Se generaron los Servicios del Contrato correctamente."));
        QVERIFY(g->Exito);
        // After generating, the dialog takes the layout of mode "C": return replaces accept, so
        // the contract cannot be generated twice from here.
        QVERIFY(g->cmdAceptar->isHidden() && !g->cmdVolver->isHidden());
        QVERIFY(Generados(*g));
        // "G1" is the state G followed by the invoiced flag 1: generating changes the state and
        // keeps the fact that the contract was invoiced.
        QCOMPARE(c.Valor("SELECT Estado || Facturado FROM ViajesEspecialesContratos WHERE Numero = 103"), QStringLiteral("G1"));
        const QString servicio = g->grServicios->GetText(g->Columna(QStringLiteral("Servicio")), 1).trimmed();
        // One text checks four facts: state FL, then 1 if the service date equals the outbound
        // departure, 1 for the new format, and 1 if the row in ServiciosFueraLinea exists. The
        // left joins keep the service even when a related row is absent, so the text shows which
        // part failed: without that last row it would be "FL110". The coalesce matters because a
        // null would turn the whole text into null.
        QCOMPARE(c.Valor("SELECT s.Estado || (s.Fecha = cs.IdaSale) || coalesce(f.FormatoNuevo, '') || (fl.ServicioId IS NOT NULL) "
                         "FROM Servicios s JOIN ViajesEspecialesContratosServicios cs ON cs.ServicioId = s.ServicioId "
                         "LEFT JOIN ServiciosFueraLineaFormatos f ON f.ServicioId = s.ServicioId "
                         "LEFT JOIN ServiciosFueraLinea fl ON fl.ServicioId = s.ServicioId WHERE s.Empresa = 'ZOL' AND s.Servicio = '"
                         + servicio + "'"),
                 QStringLiteral("FL111"));
        // "Volver" keeps the flag.
        g->cmdVolver->click();
        QVERIFY(g->Exito);
    }

    void cancelarDejaSinExitoYLaBaseRechazaLoQueNoCorresponde()
    {
        ClientePasajeros c;
        auto g = Dialogo(c, 102, "A");
        g->cmdCancelar->click();
        QVERIFY(!g->Exito);
        // A generated contract asked to generate again: the database refuses, the dialog stays.
        auto otra = Dialogo(c, 104, "A");
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        otra->Generar();
        QCOMPARE(Pruebas::TomarTextosMostrados().last(), QStringLiteral("Los Servicios del Contrato ya fueron generados."));
        QVERIFY(!otra->Exito);
        // After a refusal the dialog keeps its accept button and does not change to the layout of
        // a generated contract.
        QVERIFY(!otra->cmdAceptar->isHidden());
        // A user without the generation right is refused by the database as well.
        QVERIFY(c.Ingresar(QStringLiteral("DESPACH")));   // the clerk holds no generation right
        auto sinDerecho = Dialogo(c, 102, "A");
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        sinDerecho->Generar();
        QCOMPARE(Pruebas::TomarTextosMostrados().last(),
                 QStringLiteral("No posee permisos para generar los servicios de los viajes especiales"));
        // Contract 102 has been through a cancelled dialog and a refused generation, and is still
        // in its initial state Z.
        QCOMPARE(c.Valor("SELECT Estado FROM ViajesEspecialesContratos WHERE Numero = 102"), QStringLiteral("Z"));
    }

    // Whatever way the server refuses the generation, its message is the only one after the question, the dialog stays to
    // try again and nothing is generated.
    void generarRechazadoPorElServidor_data()
    {
        QTest::addColumn<int>("forma");
        QTest::addColumn<QString>("mensaje");
        // The same text is given to the refusal and expected on screen, so each row changes both
        // the way of refusing and the message.
        QTest::newRow("con su respuesta") << int(RechazoServidor::Forma::Respuesta) << "El contrato está siendo modificado";
        QTest::newRow("un error del servidor") << int(RechazoServidor::Forma::Error) << "Se perdió la conexión con el servidor";
        QTest::newRow("sin respuesta") << int(RechazoServidor::Forma::Retorno) << "No se pudieron generar los Servicios del Contrato";
    }
    void generarRechazadoPorElServidor()
    {
        QFETCH(int, forma);
        QFETCH(QString, mensaje);
        ClientePasajeros c;
        auto g = Dialogo(c, 103, "A");
        // The dialog has to be on screen, because its button is pressed as a user would and
        // isVisible is checked afterwards.
        QVERIFY(Usuario::Mostrar(g.get()));
        const QString antes = c.Valor("SELECT count(*) FROM Servicios");
        // Created after the dialog has loaded and kept until the end of the test, so the refusal
        // is in force when the button is pressed. It is tied to the name of the procedure that
        // generates.
        RechazoServidor r(QStringLiteral("Viajes_Especiales_Contrato_Servicios_Generar"), mensaje, RechazoServidor::Forma(forma));
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(g->cmdAceptar));
        // Exactly one refusal shows that the call was really made, and that it was not repeated on
        // its own.
        QCOMPARE(r.Rechazadas(), 1);
        QCOMPARE(Pruebas::TomarTextosMostrados(),
                 (QStringList{QStringLiteral("¿ Está seguro que desea generar los Servicios del Contrato Nro: 103?"), mensaje}));
        QVERIFY(g->isVisible());
        QVERIFY(!g->Exito);
        QVERIFY(!g->cmdAceptar->isHidden());
        QCOMPARE(c.Valor("SELECT count(*) FROM Servicios"), antes);
        // "F" is the state that contract 103 had before, so the refused call left no half-made
        // change.
        QCOMPARE(c.Valor("SELECT Estado FROM ViajesEspecialesContratos WHERE Numero = 103"), QStringLiteral("F"));
    }

    void unContratoSinServiciosNoLlama()
    {
        ClientePasajeros c;
        // The services are removed before the dialog is loaded, so it opens with an empty grid.
        c.Sql("DELETE FROM ViajesEspecialesContratosServicios WHERE ContratoId = "
              "(SELECT ContratoId FROM ViajesEspecialesContratos WHERE Numero = 102)");
        auto g = Dialogo(c, 102, "A");
        g->Generar();
        // The notice is the only text: with nothing to generate, the confirmation is not even
        // asked.
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{"No hay Servicios para generar."});
        QCOMPARE(c.Valor("SELECT Estado FROM ViajesEspecialesContratos WHERE Numero = 102"), QStringLiteral("Z"));
    }
};
ZOLM_PRUEBA(PruebaGeneracionContrato)

class PruebaEventosContrato : public QObject {
    Q_OBJECT

    // The sheet of the day of contract 104's services.
    static std::unique_ptr<frmViajesEspecialesContratoServiciosEventos> Hoja(ClientePasajeros& c, bool buscar = true)
    {
        // The company is set before Cargar, which uses it for the title and the company list. With
        // buscar as false the sheet stays loaded but without rows, for the tests that need it
        // empty.
        auto h = std::make_unique<frmViajesEspecialesContratoServiciosEventos>();
        h->EmpresaCodigo = QStringLiteral("ZOL");
        h->EmpresaNombre = QStringLiteral("ZOL Zolm Bus");
        h->Cargar();
        // The day is read from contract service 5 and not written here, so the sheet matches the
        // demo data whatever dates it was created with.
        h->fpFecha->SetFecha(QDate::fromString(
            c.Valor("SELECT date(IdaSale) FROM ViajesEspecialesContratosServicios WHERE ContratoServicioId = 5"), "yyyy-MM-dd"));
        if (buscar)
            h->Consultar();
        return h;
    }
    static int Fila(const frmViajesEspecialesContratoServiciosEventos& h, const QString& contratoServicio)
    {
        // Looks the row up by the key of the contract service, which sits in a hidden column. The
        // result counts from 1, and 0 means that the service is not on the sheet.
        const int col = h.Columna(QStringLiteral("ContratoServicioId"));
        for (int f = 1; f <= h.grServicios->MaxRows(); ++f)
            if (h.grServicios->GetText(col, f).trimmed() == contratoServicio)
                return f;
        return 0;
    }
    static void Poner(frmViajesEspecialesContratoServiciosEventos& h, int fila, const char* columna, const QString& texto)
    {
        // Writes straight into the cell found by its heading, without emitting Change. A value put
        // this way skips the check made on that signal: the "99:99" used in lasDosImpresiones gets
        // as far as the save, which is what refuses it.
        h.grServicios->SetText(h.Columna(QString::fromUtf8(columna)), fila, texto);
    }

private slots:
    void abreConLaEmpresaYElDiaYBusca()
    {
        ClientePasajeros c;
        auto h = Hoja(c, false);
        QCOMPARE(h->windowTitle(), QStringLiteral("Viajes Especiales - Registro de Eventos - Empresa: ZOL Zolm Bus"));
        QVERIFY(h->cmbEmpresa->currentText().startsWith("ZOL "));
        QCOMPARE(h->grServicios->MaxRows(), 0);
        // The columns exist before any search, so their number does not depend on finding rows.
        QCOMPARE(h->grServicios->MaxCols(), 29);
        h->Consultar();
        // Contract 104's three services of that day and 105's first.
        QVERIFY2(h->grServicios->MaxRows() >= 4, qPrintable(QString::number(h->grServicios->MaxRows())));
        for (const QString& encabezado : frmViajesEspecialesContratoServiciosEventos::Encabezados())
            QVERIFY2(h->Columna(encabezado) > 0, qPrintable(encabezado));
        // These columns carry keys and the state for the code to read, so they must exist and yet
        // stay out of the user's view.
        for (const char* oculta : {"ContratoId", "ContratoServicioId", "ServicioId", "ContratoServicioEventoId", "Estado"})
            QVERIFY(h->grServicios->ColHidden(h->Columna(QString::fromLatin1(oculta))));
        h->fpFecha->SetFecha(QDate());
        Pruebas::LimpiarGanchos();
        h->Consultar();
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{"Debe Ingresar la Fecha a Consultar"});
        // The earlier search had filled the grid. A refused one empties it, so the rows of another
        // day do not remain under an empty date.
        QCOMPARE(h->grServicios->MaxRows(), 0);
    }

    // Only the seven columns of an open row can be edited; a closed row, in
    // state "1" or any other but "0", is locked whole.
    void lasColumnasEditablesYLasFilasCerradas()
    {
        ClientePasajeros c;
        auto h = Hoja(c);
        // The four rows cover the cases: 5 has an open event, 6 a closed one, 7 another state, and
        // 8 or 9 has no event yet. Whichever of these last two falls on this day is used.
        const int abierta = Fila(*h, "5"), cerrada = Fila(*h, "6"), otra = Fila(*h, "7"), nueva = Fila(*h, "8") ? Fila(*h, "8") : Fila(*h, "9");
        QVERIFY(abierta && cerrada && otra && nueva);
        const QStringList editables = frmViajesEspecialesContratoServiciosEventos::Editables();
        for (const QString& encabezado : frmViajesEspecialesContratoServiciosEventos::Encabezados()) {
            const int col = h->Columna(encabezado);
            const auto abre = [&](int fila) { return !h->grServicios->Efectivo(col, fila).bloqueada; };
            // Comparing both truth values checks the two directions at once: an editable column
            // must be open, and any other column must be locked even in an open row.
            QVERIFY2(abre(abierta) == editables.contains(encabezado), qPrintable(encabezado));
            QVERIFY2(abre(nueva) == editables.contains(encabezado), qPrintable(encabezado));
            QVERIFY2(!abre(cerrada), qPrintable(encabezado));
            QVERIFY2(!abre(otra), qPrintable(encabezado));
        }
        const int obs = h->Columna(QStringLiteral("Obs."));
        // The background tells the user the same thing as the lock: green for an open row, red for
        // a closed one.
        QCOMPARE(h->grServicios->Efectivo(obs, abierta).fondo, QColor(209, 253, 208));
        QCOMPARE(h->grServicios->Efectivo(obs, cerrada).fondo, QColor(255, 217, 215));
        QCOMPARE(h->grServicios->Efectivo(h->Columna(QStringLiteral("Eliminado")), abierta).tipo, TipoCelda::Casilla);
        QCOMPARE(h->grServicios->Efectivo(h->Columna(QStringLiteral("Ida Hora Sale")), abierta).tipo, TipoCelda::Hora);
    }

    void unaHoraQueNoEsDelDiaNoQueda_data()
    {
        QTest::addColumn<QString>("escrito");
        QTest::addColumn<QString>("queda");
        QTest::newRow("hora válida") << "07:45" << "07:45";
        QTest::newRow("sin cero") << "7:45" << "07:45";
        // An hour out of range is discarded and the cell goes back to its previous value, 06:10.
        // It is not adjusted: 24:10 does not become 00:10, nor 10:75 become 11:15.
        QTest::newRow("hora 24") << "24:10" << "06:10";
        QTest::newRow("minutos 75") << "10:75" << "06:10";
        // Empty is a valid entry, since an hour may be left unset, so the old value does not come
        // back.
        QTest::newRow("vacía") << "" << "";
    }
    void unaHoraQueNoEsDelDiaNoQueda()
    {
        QFETCH(QString, escrito);
        QFETCH(QString, queda);
        ClientePasajeros c;
        auto h = Hoja(c);
        const int f = Fila(*h, "5");
        const int col = h->Columna(QStringLiteral("Ida Hora Sale"));
        // Fixes the starting value on which the rejected cases depend. If the demo data changed,
        // the test would fail here and not with a confusing result below.
        QCOMPARE(h->grServicios->GetText(col, f), QStringLiteral("06:10"));
        h->grServicios->SetText(col, f, escrito);
        // The signal is emitted by hand, as the grid would do when the user finishes editing. The
        // check of the hour runs in answer to it.
        Q_EMIT h->grServicios->Change(col, f);
        QCOMPARE(h->grServicios->GetText(col, f), queda);
    }

    void guardarMandaSoloLasFilasAbiertas()
    {
        ClientePasajeros c;
        auto h = Hoja(c);
        const int abierta = Fila(*h, "5"), cerrada = Fila(*h, "6"), nueva = Fila(*h, "8") ? Fila(*h, "8") : Fila(*h, "9");
        // The key is kept before saving, because the row may be 8 or 9 and the grid is filled
        // again afterwards.
        const QString cs = h->grServicios->GetText(h->Columna(QStringLiteral("ContratoServicioId")), nueva).trimmed();
        // The semicolon and the apostrophe are there on purpose: text with signs that separate or
        // quote values must reach the database unchanged.
        Poner(*h, abierta, "Obs.", "Llegó con demora; O'Higgins cortada");
        Poner(*h, abierta, "Vta Hora Llega", "15:20");
        // An empty box is stored as 0 and a "1" as 1. Both are tried, one on an existing event and
        // the other on a new one.
        Poner(*h, abierta, "Eliminado", "");
        Poner(*h, nueva, "Nro Coche", "33");
        Poner(*h, nueva, "Eliminado", "1");
        // A closed row edited behind the grid's back is still not sent.
        Poner(*h, cerrada, "Nro Coche", "99");
        h->cmdAceptar->click();
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{"Los Eventos se guardaron correctamente."});
        QCOMPARE(c.Valor("SELECT Observaciones || '|' || VtaHoraLlega || '|' || Eliminado FROM "
                         "ViajesEspecialesContratosServiciosEventos WHERE ContratoServicioId = 5"),
                 QStringLiteral("Llegó con demora; O'Higgins cortada|15:20|0"));
        // The new row was inserted with coach 33, marked as deleted, in the open state 0 and under
        // the signed-in user, which gives "33|1|0|SUPERV".
        QCOMPARE(c.Valor("SELECT NroCoche || '|' || Eliminado || '|' || Estado || '|' || Usuario FROM "
                         "ViajesEspecialesContratosServiciosEventos WHERE ContratoServicioId = " + cs),
                 QStringLiteral("33|1|0|SUPERV"));
        // The stored coach is still 14 and not the 99 written on the grid.
        QCOMPARE(c.Valor("SELECT NroCoche FROM ViajesEspecialesContratosServiciosEventos WHERE ContratoServicioId = 6"),
                 QStringLiteral("14"));
        // The sheet was searched again: the new event has its key now.
        QVERIFY(!h->grServicios->GetText(h->Columna(QStringLiteral("ContratoServicioEventoId")), Fila(*h, cs)).trimmed().isEmpty());
    }

    // A refused save says why and leaves the user's edits where they were.
    void unRechazoConservaLoEditado()
    {
        ClientePasajeros c;
        auto h = Hoja(c);
        const int f = Fila(*h, "5");
        Poner(*h, f, "Obs.", "Texto nuevo");
        // Another user closed the event meanwhile.
        c.Sql("UPDATE ViajesEspecialesContratosServiciosEventos SET Estado = '1' WHERE ContratoServicioId = 5");
        // Grabar returns false on a refusal, which lets a caller such as the complete print stop
        // there.
        QVERIFY(!h->Grabar(false));
        QCOMPARE(Pruebas::TomarTextosMostrados(),
                 QStringList{"El evento del Nro Orden 1 está cerrado y no puede modificarse"});
        QCOMPARE(h->grServicios->GetText(h->Columna(QStringLiteral("Obs.")), f), QStringLiteral("Texto nuevo"));
        QCOMPARE(c.Valor("SELECT Observaciones FROM ViajesEspecialesContratosServiciosEventos WHERE ContratoServicioId = 5"),
                 QStringLiteral("Salida demorada por carga de equipaje"));
        // A user without the events right is refused by the database.
        c.Sql("UPDATE ViajesEspecialesContratosServiciosEventos SET Estado = '0' WHERE ContratoServicioId = 5");
        // The user changes while the sheet is still open, so the right is checked at the moment of
        // saving and not just when the window opens.
        QVERIFY(c.Ingresar(QStringLiteral("VENCIDO")));   // holds none of the board's rights
        // The refusal is shown with this argument too, not just with false as above.
        QVERIFY(!h->Grabar(true));
        QCOMPARE(Pruebas::TomarTextosMostrados(),
                 QStringList{"No posee permisos para registrar eventos de los viajes especiales"});
    }

    // Whatever way the server refuses "Guardar", its message is the only one, the typed observation stays on the grid and
    // nothing of it is stored.
    void guardarRechazadoPorElServidor_data()
    {
        QTest::addColumn<int>("forma");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("con su respuesta") << int(RechazoServidor::Forma::Respuesta) << "La planilla del día está cerrada";
        QTest::newRow("un error del servidor") << int(RechazoServidor::Forma::Error) << "Se perdió la conexión con el servidor";
        QTest::newRow("sin respuesta") << int(RechazoServidor::Forma::Retorno) << "No se pudieron guardar los eventos";
    }
    void guardarRechazadoPorElServidor()
    {
        QFETCH(int, forma);
        QFETCH(QString, mensaje);
        ClientePasajeros c;
        auto h = Hoja(c);
        QVERIFY(Usuario::Mostrar(h.get()));
        const int f = Fila(*h, "5");
        QVERIFY(f > 0);
        // The text is typed as a user would do it, and not written with Poner, so the edit goes
        // through the grid's own input.
        QVERIFY(Usuario::EscribirEnCelda(h->grServicios, h->Columna(QStringLiteral("Obs.")), f, QStringLiteral("Corte en la ruta 7")));
        // The stored text is read before the attempt, so the check at the end needs no fixed
        // wording.
        const QString antes = c.Valor("SELECT Observaciones FROM ViajesEspecialesContratosServiciosEventos WHERE ContratoServicioId = 5");
        RechazoServidor r(QStringLiteral("Viajes_Especiales_Contrato_Servicios_Eventos_InsUpd"), mensaje,
                          RechazoServidor::Forma(forma));
        QVERIFY(Usuario::Pulsar(h->cmdAceptar));
        QCOMPARE(r.Rechazadas(), 1);
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{mensaje});
        QVERIFY(h->isVisible());
        QCOMPARE(h->grServicios->GetText(h->Columna(QStringLiteral("Obs.")), f), QStringLiteral("Corte en la ruta 7"));
        QCOMPARE(c.Valor("SELECT Observaciones FROM ViajesEspecialesContratosServiciosEventos WHERE ContratoServicioId = 5"), antes);
    }

    // An observation typed, then "Buscar" again: asked about once; "No"
    // keeps the typed text, "Sí" lists the stored one; nothing is stored.
    void buscarConEventosEditadosPreguntaAntes()
    {
        ClientePasajeros c;
        auto h = Hoja(c);
        QVERIFY(Usuario::Mostrar(h.get()));
        const int f = Fila(*h, "5");
        QVERIFY(f > 0);
        const int obs = h->Columna(QStringLiteral("Obs."));
        // Two earlier values are kept because they answer different questions: this one is what
        // the grid must show after "Sí", and enBase is what the database must still hold.
        const QString antes = h->grServicios->GetText(obs, f);
        QVERIFY(Usuario::EscribirEnCelda(h->grServicios, obs, f, QStringLiteral("Desvío por obra")));
        const QString guardada = "SELECT Observaciones FROM ViajesEspecialesContratosServiciosEventos WHERE ContratoServicioId = 5";
        const QString enBase = c.Valor(guardada);

        Pruebas::LimpiarGanchos();
        Plataforma::GanchoMensajes::Responder(vb::vbNo);
        QVERIFY(Usuario::Pulsar(h->cmdBuscar));
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{Ventana::DeseaContinuar().Texto});
        // The row is looked up again, since a search may place it elsewhere.
        QCOMPARE(h->grServicios->GetText(obs, Fila(*h, "5")), QStringLiteral("Desvío por obra"));

        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(h->cmdBuscar));
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{Ventana::DeseaContinuar().Texto});
        QCOMPARE(h->grServicios->GetText(obs, Fila(*h, "5")), antes);
        QCOMPARE(c.Valor(guardada), enBase);
        // After the accepted search nothing is pending, so a third press asks nothing. This shows
        // that filling the grid does not itself count as an edit.
        QVERIFY(Usuario::Pulsar(h->cmdBuscar));
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList());
    }

    void sinFilasNoGuardaNiImprime()
    {
        ClientePasajeros c;
        auto h = Hoja(c, false);
        h->cmdAceptar->click();
        h->cmdImprimir->click();
        // The order of the list follows the order of the clicks: first the save, then the print.
        QCOMPARE(Pruebas::TomarTextosMostrados(), (QStringList{"No hay Servicios.", "No existen registros para imprimir."}));
        // Without rows the print button stops at its message and does not open the menu with the
        // two formats.
        QVERIFY(!h->mnuInforme->isVisible());
    }

    // The reduced format prints the database's state without saving; the
    // complete one saves first and prints only what was saved.
    void lasDosImpresiones()
    {
        ClientePasajeros c;
        QTemporaryDir carpeta;
        c.app.Base = QStringLiteral("Zolm");
        // The objects are linked by pointer: the sheet uses the control, and the control uses this
        // source, which records the calls made to it. They are declared in that order so that they
        // are destroyed in reverse, the sheet first and the source last.
        FuenteReporteObservada fuente(c.app);
        Plataforma::ControlReporte control;
        control.SetFuenteDatos(&fuente);
        // Printing to a file in the temporary folder allows the text of the PDF to be read back.
        // The folder and its contents go away at the end of the test.
        control.Destination = Plataforma::ControlReporte::crptToFile;
        control.PrintFileName = carpeta.filePath(QStringLiteral("eventos.pdf"));
        auto h = Hoja(c);
        h->ObjetoCrystal = &control;
        const int f = Fila(*h, "5");
        Poner(*h, f, "Obs.", "Editado sin guardar");
        const QString dia = h->fpFecha->text();
        // The expected call is the procedure name and its parameters joined with bars. The chosen
        // day appears twice, from 00:00 to 23:59, so the report covers it whole.
        const QString llamada = "Viajes_Especiales_Contrato_Servicios_Eventos_Reporte|ZOL|||" + dia + " 00:00|" + dia + " 23:59|0";

        h->mnuFormatoReducido->trigger();
        // There is an edit pending, and yet the reduced format asks and warns of nothing: it
        // prints what is stored.
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList());
        QCOMPARE(control.LastErrorNumber, 0);
        QCOMPARE(fuente.Llamadas, QStringList{llamada});
        QCOMPARE(control.Formulas[2], QStringLiteral("fFormatoControl= '1'"));
        QVERIFY(control.ReportFileName.endsWith("Viajes_Especiales_Contrato_Servicios_Eventos_Control_RPT.rpt"));
        QVERIFY(Pruebas::TextoDePdf(control.PrintFileName).contains("Control de Eventos"));
        // The stored observation is still the initial one, so the reduced print did not save the
        // pending edit along the way.
        QCOMPARE(c.Valor("SELECT Observaciones FROM ViajesEspecialesContratosServiciosEventos WHERE ContratoServicioId = 5"),
                 QStringLiteral("Salida demorada por carga de equipaje"));

        // No to the question: nothing saved, nothing printed.
        fuente.Llamadas.clear();
        Plataforma::GanchoMensajes::Responder(vb::vbNo);
        h->mnuFormatoCompleto->trigger();
        QVERIFY(fuente.Llamadas.isEmpty());
        QCOMPARE(Pruebas::TomarTextosMostrados().size(), 1);

        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        h->mnuFormatoCompleto->trigger();
        QCOMPARE(Pruebas::TomarTextosMostrados().size(), 1);   // the question only: the save is silent
        // Both formats make the same call. What tells them apart is the report file and the
        // formula checked below.
        QCOMPARE(fuente.Llamadas, QStringList{llamada});
        QVERIFY(control.ReportFileName.endsWith("\\Viajes_Especiales_Contrato_Servicios_Eventos_RPT.rpt"));
        // The control is the same one used for the reduced print, so its formula has to be cleared
        // or it would carry over into this one.
        QVERIFY(control.Formulas[2].isEmpty());
        QVERIFY(Pruebas::TextoDePdf(control.PrintFileName).contains("Editado sin guardar"));

        // A refused save prints nothing and says why.
        fuente.Llamadas.clear();
        // The row is looked up again because the complete print has just saved the sheet. The hour
        // is impossible on purpose, to make the save fail after the user has accepted.
        Poner(*h, Fila(*h, "5"), "Vta Hora Llega", "99:99");
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        h->mnuFormatoCompleto->trigger();
        QVERIFY(fuente.Llamadas.isEmpty());
        QCOMPARE(Pruebas::TomarTextosMostrados().last(), QStringLiteral("La hora de llegada 99:99 del Nro Orden 1 no es válida"));

        // The filters as they stand: another date prints that date.
        fuente.Llamadas.clear();
        // The date changes without searching again, so the grid still holds the previous day. The
        // report must take its date from the field and not from the rows listed.
        h->fpFecha->SetFecha(h->fpFecha->Fecha().addDays(1));
        h->mnuFormatoReducido->trigger();
        QCOMPARE(fuente.Llamadas.size(), 1);
        QVERIFY(fuente.Llamadas.first().contains(h->fpFecha->text() + " 00:00"));
    }

    void ocultarYMostrarColumnas()
    {
        ClientePasajeros c;
        auto h = Hoja(c);
        vaSpread* g = h->grServicios;
        const int cliente = h->Columna(QStringLiteral("Cliente")), contrato = h->Columna(QStringLiteral("Contrato"));
        // One switch governs two columns here, client and contract; the one for the destination
        // governs four.
        h->chkOcultarCliente->click();
        QVERIFY(g->ColHidden(cliente) && g->ColHidden(contrato));
        h->chkOcultarDestino->click();
        for (const char* col : {"Origen Vta", "Destino Vta", "Vta Sale", "Vta Llega"})
            QVERIFY(g->ColHidden(h->Columna(QString::fromLatin1(col))));
        // A second click brings back just the columns of this switch; those of the destination
        // stay hidden until "show all" is pressed at the end.
        h->chkOcultarCliente->click();
        QVERIFY(!g->ColHidden(cliente) && !g->ColHidden(contrato));

        // The header menu on a column that can be hidden; none on another.
        h->show();
        const auto cabecera = [g](int col) {
            // The column is scrolled into view before asking for its position, because the point
            // must fall on a visible header. Row 0 is the header row, and the result is the centre
            // of the cell: with x at 40 and a width of 60, it is 70.
            g->SetLeftCol(col);
            int x = 0, y = 0, ancho = 0, alto = 0;
            g->GetCellPos(col, 0, &x, &y, &ancho, &alto);
            return QPoint(x + ancho / 2, y + alto / 2);
        };
        const int servicio = h->Columna(QStringLiteral("Servicio")), conductor2 = h->Columna(QStringLiteral("Conductor 2"));
        const int empInt = h->Columna(QStringLiteral("Emp Int"));
        h->PresionGrilla(cabecera(servicio));
        // The column is remembered even when the menu does not open for it.
        QCOMPARE(h->ColumnaRecordada(), servicio);
        QVERIFY(!h->mnuColumnas->isVisible());
        h->PresionGrilla(cabecera(conductor2));
        QVERIFY(h->mnuColumnas->isVisible());
        // The menu is closed by hand so that the next press starts from a clear state.
        h->mnuColumnas->hide();
        h->PresionGrilla(cabecera(empInt));
        QCOMPARE(h->ColumnaRecordada(), empInt);
        // The action hides the column remembered from the last press, which is why the press on
        // that header has to come first.
        h->mnuOcultarCol->trigger();
        h->mnuColumnas->hide();
        QVERIFY(g->ColHidden(empInt));
        // The remembered column goes back to 0 once used, so triggering the action again has no
        // old column to act on.
        QCOMPARE(h->ColumnaRecordada(), 0);
        // Hiding the column from the menu does not tick its switch, so an unticked switch does not
        // prove that the column is shown.
        QVERIFY(!h->chkOcultarEmpInterno->isChecked());
        h->cmdMostrarTodas->click();
        // The list mixes columns hidden by a switch, hidden from the menu and not hidden at all.
        // One press must leave them all shown, however they came to be hidden.
        for (const char* col : {"Cliente", "Contrato", "Empresa", "Ida Llega", "Origen Vta", "Destino Vta", "Vta Sale",
                                "Vta Llega", "Conductor 2", "Emp Int"})
            QVERIFY2(!g->ColHidden(h->Columna(QString::fromLatin1(col))), col);
        // The switch for the destination was still ticked. It has to be cleared along with the
        // others, or it would contradict the columns now shown.
        for (QCheckBox* s : {h->chkOcultarCliente, h->chkOcultarDestino, h->chkOcultarEmpInterno})
            QVERIFY(!s->isChecked());
    }
};
ZOLM_PRUEBA(PruebaEventosContrato)

#include "tst_ViajesEspeciales.moc"
