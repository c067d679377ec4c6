// The boarding door on the demo server: the list of a service of yesterday
// loaded whole, numbers typed as the inspector types them (one of the list,
// one sold for a later service, one the sales data lack, one repeated, one
// sold on board), the save that sells and stores it all, the printed list and
// the amount differences; and the open tickets judged by the service's stretch.
#include "Pruebas.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <cmath>
#include <optional>

#include "AplicacionGuionada.h"
#include "EmbarquesDePrueba.h"
#include "RechazoServidor.h"
#include "SalidasConCambios.h"
#include "Usuario.h"
#include "passengers/boarding/frmBoletosEmbarcadosDif2.h"
#include "platform/ControlReporte.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/RelojSistema.h"
#include "platform/fpLongInteger.h"

namespace {

using C = frmBoletosEmbarcados::C;

// Types a ticket number in the door field and presses Enter.
void Teclear(frmBoletosEmbarcados& v, const QString& numero)
{
    v.fpBoleto->SetValor(numero.toInt());
    v.BuscarBoletoIngresado();
}

// The item of a design list whose code is codigo.
QString Item(const frmBoletosEmbarcados::Lista& lista, const QString& codigo)
{
    for (const QString& item : lista.Items)
        if (item.section(u' ', 0, 0) == codigo)
            return item;
    return QString();
}

// The inspector types a ticket number at the door and presses Enter.
bool Embarcar(frmBoletosEmbarcados& v, const QString& numero)
{
    return Usuario::EscribirSobre(v.fpBoleto, numero) && Usuario::Tecla(QKeySequence(Qt::Key_Return));
}

// An amount cell read as a number with two decimals.
QString ImporteDe(const QString& texto)
{
    return QString::number(QString(texto).remove(',').toDouble(), 'f', 2);
}

// The amounts the differences dialog lists, "ticket difference" each, when a save opens it.
QStringList* GuionarDiferencias()
{
    static QStringList diferencias;
    diferencias.clear();
    Plataforma::GanchoModal::Guionar("frmBoletosEmbarcadosDif2", [](QWidget* w) {
        auto* d = static_cast<frmBoletosEmbarcadosDif2*>(w);
        for (int fila = 1; fila <= d->grdDiferencias->MaxRows(); ++fila)
            diferencias << d->grdDiferencias->GetText(1, fila).trimmed() + " " +
                               d->grdDiferencias->GetText(6, fila).trimmed();
        QVERIFY(Usuario::Pulsar(d->cmdVolver));
    });
    return &diferencias;
}

// The ticket of the demo list issued to be paid on board, at 13,976.00 (or at importe).
QString BoletoAPagarABordo(SesionEmbarque& s, const SesionEmbarque::Servicio& servicio, const QString& importe = "13976")
{
    const QString boleto =
        s.Valor("SELECT min(b.Boleto) FROM Boletos b WHERE b.ServicioId = " + servicio.Id +
                " AND b.Vendido = 0 AND b.Anulado = 0 AND b.Devuelto = 0 AND NOT EXISTS (SELECT 1 FROM "
                "BoletosEmbarcados e WHERE e.Empresa = b.Empresa AND e.Boleto = b.Boleto)");
    if (!boleto.isEmpty())
        s.Sql("UPDATE Boletos SET Importe = " + importe + " WHERE Empresa = 'ZOL' AND Boleto = " + boleto);
    return boleto;
}

// A cell changed by the operator: its text, then the grid's change event.
void Cambiar(frmBoletosEmbarcados& v, int fila, C columna, const QString& texto)
{
    v.grdEmbarcados->SetActiveCell(v.Col(columna), fila);
    v.Poner(fila, columna, texto);
    v.grdEmbarcados_Change(v.Col(columna), fila);
}

} // namespace

class PruebaEmbarqueEnPuerta : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void laListaDelServicioSeCargaEntera()
    {
        SesionEmbarque s;
        const auto servicio = s.ConLista();
        auto v = s.Abrir(servicio);
        QCOMPARE(v->windowTitle(), "Carga de Boletos Embarcados");
        QCOMPARE(v->lblServicio->text(), servicio.Codigo);
        QCOMPARE(v->lblFecha->text(), s.Salida(servicio).toString("dd/MM/yyyy HH:mm"));
        // Every boarded row, then the tickets sold for the service that did not board.
        const QString embarcados = s.Valor("SELECT count(*) FROM BoletosEmbarcados WHERE ServicioId = " + servicio.Id);
        QCOMPARE(v->lblCantBoletos->text(), embarcados);
        const int sinEmbarcar = s.Valor("SELECT count(*) FROM Boletos b WHERE b.ServicioId = " + servicio.Id +
                                        " AND NOT EXISTS (SELECT 1 FROM BoletosEmbarcados e WHERE e.ServicioId = " +
                                        servicio.Id + " AND e.EsAbono = 0 AND e.Boleto = b.Boleto)")
                                    .toInt();
        QCOMPARE(v->grdEmbarcados->MaxRows(), embarcados.toInt() + sinEmbarcar);
        QCOMPARE(v->txtAltaUsuario->text(), "SUPERV");
        QVERIFY(!v->txtAltaFecha->text().isEmpty());
        // The company switches of Zolm show the pass columns; the company box shows the service's company.
        QVERIFY(!v->grdEmbarcados->ColHidden(v->Col(C::Abono)));
        QVERIFY(v->cmbEmpresas->currentText().startsWith("ZOL "));
        QVERIFY(v->Empresas.Celda.startsWith('\t'));
        QCOMPARE(v->grdEmbarcados->ColWidth(v->Col(C::EmpresaEmisoraExt)), 0.0);
        // The demo list holds a row in every state.
        QSet<int> estados;
        for (int fila = 1; fila <= v->grdEmbarcados->MaxRows(); ++fila)
            estados << int(v->ObtenerEstadoFila(fila));
        for (int estado = 1; estado <= 9; ++estado)
            QVERIFY2(estados.contains(estado), qPrintable(QString::number(estado)));
        // The refresh narrows the issuer column again.
        v->MostrarEmisoraExterna(true);
        QVERIFY(v->chkVerTransportista->isChecked());
        v->cmdRefrescar->click();
        QCOMPARE(v->grdEmbarcados->ColWidth(v->Col(C::EmpresaEmisoraExt)), 0.0);
        QVERIFY(!v->chkVerTransportista->isChecked());
    }

    void unaSesionEnLaPuertaSeGrabaImprimeYMuestraDiferencias()
    {
        SesionEmbarque s;
        const auto servicio = s.ConLista();
        RelojSistema::AjustarA(s.Salida(servicio).addSecs(3600));
        const QString id = servicio.Id;
        const QString deLaLista =
            s.Valor("SELECT min(b.Boleto) FROM Boletos b WHERE b.ServicioId = " + id +
                    " AND b.Vendido = 1 AND b.Anulado = 0 AND b.Devuelto = 0 AND NOT EXISTS (SELECT 1 FROM "
                    "BoletosEmbarcados e WHERE e.ServicioId = " + id + " AND e.EsAbono = 0 AND e.Boleto = b.Boleto)");
        const QString posterior = " FROM Boletos b JOIN Servicios x ON x.ServicioId = b.ServicioId WHERE b.Empresa = "
                                  "'ZOL' AND x.Fecha > datetime((SELECT Fecha FROM Servicios WHERE ServicioId = " +
                                  id + "), '+2 days') AND b.Vendido = 1 AND b.Anulado = 0 AND b.Devuelto = 0 AND "
                                       "b.EsSeguro = 0 AND b.Remota = 0 AND b.EsAbierto = 0";
        const QString otroServicio = s.Valor("SELECT min(b.Boleto)" + posterior + " AND b.IVM = 0");
        const QString deMaquina = s.Valor("SELECT min(b.Boleto)" + posterior + " AND b.IVM = 1");
        QVERIFY(!deLaLista.isEmpty() && !otroServicio.isEmpty() && !deMaquina.isEmpty());
        auto v = s.Abrir(servicio);
        vaSpread* g = v->grdEmbarcados;
        const int filas = g->MaxRows();
        const int embarcados = v->lblCantBoletos->text().toInt();

        // A number of the list is marked boarded, without a word; typed again, the door says so and counts it once.
        Teclear(*v, deLaLista);
        int fila = FilaDeBoleto(*v, deLaLista);
        QVERIFY(v->FilaEmbarcada(fila));
        QCOMPARE(g->MaxRows(), filas);
        QCOMPARE(v->lblCantBoletos->text().toInt(), embarcados + 1);
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList());
        Teclear(*v, deLaLista);
        QCOMPARE(g->MaxRows(), filas);
        QCOMPARE(v->lblCantBoletos->text().toInt(), embarcados + 1);
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"El boleto " + deLaLista + " ya fue embarcado"});
        Pruebas::LimpiarGanchos();
        QVERIFY(v->HayCambiosSinGuardar());

        // A ticket sold for a later service asks whether to release its seat there.
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        Teclear(*v, otroServicio);
        QCOMPARE(Pruebas::TextosMostrados(),
                 QStringList{"El boleto está ingresado para una fecha diferente al seleccionado\n\n"
                             "Desea liberar la butaca original, cuando se guarden los datos ?"});
        fila = FilaDeBoleto(*v, otroServicio);
        QCOMPARE(fila, filas + 1);
        QVERIFY(v->FilaEmbarcada(fila));
        QCOMPARE(v->ObtenerEstadoFila(fila), EstadoFilaEmbarcado::VentaLocal);
        QCOMPARE(g->Efectivo(v->Col(C::LB), fila).tipo, TipoCelda::Casilla);
        QCOMPARE(v->Texto(fila, C::LB), "1");
        // A ticket-machine ticket asks as well; No keeps its seat there.
        Pruebas::LimpiarGanchos();
        Plataforma::GanchoMensajes::Responder(vb::vbNo);
        Teclear(*v, deMaquina);
        QCOMPARE(Pruebas::TextosMostrados(),
                 QStringList{"El boleto está ingresado para una fecha diferente al seleccionado\n\n"
                             "Desea liberar la butaca original, cuando se guarden los datos ?"});
        QVERIFY(!v->LiberarButaca);
        QCOMPARE(v->ObtenerEstadoFila(FilaDeBoleto(*v, deMaquina)), EstadoFilaEmbarcado::IVM);
        QCOMPARE(v->Texto(FilaDeBoleto(*v, deMaquina), C::LB), "0");
        Pruebas::LimpiarGanchos();

        // A number typed into a new row that another row holds is refused and its row dropped.
        const int antes = g->MaxRows();
        v->AgregarFila();
        Cambiar(*v, g->MaxRows(), C::Boleto, deLaLista);
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"El boleto " + deLaLista + " ya fue cargado para este servicio"});
        QCOMPARE(g->MaxRows(), antes);
        QVERIFY(v->PuedeAgregarFila);

        // Numbers the sales data lack: taken, or left out.
        Pruebas::LimpiarGanchos();
        Plataforma::GanchoMensajes::Responder(vb::vbNo);
        Teclear(*v, "48999990");
        QCOMPARE(Pruebas::TextosMostrados(),
                 QStringList{"El boleto 48999990 no está asignado a ninguna agencia. Desea continuar ?"});
        QCOMPARE(g->MaxRows(), antes);
        for (const char* numero : {"48999991", "48999992", "48999993"}) {
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            Teclear(*v, numero);
        }
        const int vender = FilaDeBoleto(*v, "48999991");
        QCOMPARE(v->ObtenerEstadoFila(vender), EstadoFilaEmbarcado::Inexistente);
        QVERIFY(v->FilaEmbarcada(vender));
        QCOMPARE(v->Texto(vender, C::Butaca), "0");
        QCOMPARE(v->Texto(vender, C::Importe), "0.00");
        QCOMPARE(v->Texto(vender, C::FechaServicio), s.Salida(servicio).toString("dd/MM/yyyy HH:mm"));
        QVERIFY(v->Texto(vender, C::Empresa).startsWith("ZOL "));
        QCOMPARE(g->Efectivo(v->Col(C::Empresa), vender).fondo, QColor(255, 255, 0));
        QVERIFY(g->ColWidth(v->Col(C::EmpresaEmisoraExt)) >= 15);
        QVERIFY(v->chkVerTransportista->isChecked());

        // The agency of a number without sale: one that sells the company's tickets makes it a sale on boarding.
        const QString retiro = Item(v->Agencias, "RET001");
        QVERIFY(!retiro.isEmpty());
        Pruebas::LimpiarGanchos();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        Cambiar(*v, vender, C::Agencia, "ret001");
        QCOMPARE(CajasMostradas(), QStringList{" El boleto será vendido, Desea continuar ? |Embarcados|32"});
        QCOMPARE(v->Texto(vender, C::Agencia), retiro);
        QCOMPARE(v->ObtenerEstadoFila(vender), EstadoFilaEmbarcado::AVender);
        const QString primera = s.Valor("SELECT rp.Parada FROM RecorridosParadas rp JOIN Servicios x ON "
                                        "x.Recorrido = rp.Recorrido WHERE x.ServicioId = " + id + " ORDER BY rp.Orden LIMIT 1");
        const QString ultima = s.Valor("SELECT rp.Parada FROM RecorridosParadas rp JOIN Servicios x ON "
                                       "x.Recorrido = rp.Recorrido WHERE x.ServicioId = " + id +
                                       " ORDER BY rp.Orden DESC LIMIT 1");
        Cambiar(*v, vender, C::Origen, Item(v->Paradas, primera));
        Cambiar(*v, vender, C::Destino, Item(v->Paradas, ultima).toLower());
        QCOMPARE(v->Texto(vender, C::Destino), Item(v->Paradas, ultima));
        v->Poner(vender, C::Importe, "21500.00");
        // An agency that does not sell the company's tickets: taken unsold on Yes, the row dropped on No.
        const QString ajena = s.Valor("SELECT min(Agencia) FROM Agencias WHERE Activa = 'S' AND Empresa <> 'ZOL' AND "
                                      "NOT EXISTS (SELECT 1 FROM Agencias_Empresas x WHERE x.Agencia = "
                                      "Agencias.Agencia AND x.Empresa = 'ZOL')");
        QVERIFY2(!ajena.isEmpty(), "The demo has no active agency that does not sell ZOL tickets");
        Pruebas::LimpiarGanchos();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        const int sinVenta = FilaDeBoleto(*v, "48999992");
        Cambiar(*v, sinVenta, C::Agencia, ajena);
        QCOMPARE(Pruebas::TextosMostrados(),
                 QStringList{"La agencia " + ajena + " no vende boletos de la empresa ZOL. Desea continuar ? "});
        QCOMPARE(v->ObtenerEstadoFila(sinVenta), EstadoFilaEmbarcado::Inexistente);
        Plataforma::GanchoMensajes::Responder(vb::vbNo);
        const int cantidad = g->MaxRows();
        Cambiar(*v, FilaDeBoleto(*v, "48999993"), C::Agencia, ajena);
        QCOMPARE(g->MaxRows(), cantidad - 1);
        QCOMPARE(FilaDeBoleto(*v, "48999993"), 0);

        // The number without sale needs its issuing company before the save.
        Pruebas::LimpiarGanchos();
        v->Grabar();
        QCOMPARE(Pruebas::TextosMostrados(),
                 QStringList{"Debe Completar el Campo EmpresaEmisoraExt para el Boleto 48999992"});
        QCOMPARE(FilaDeBoleto(*v, "48999992"), sinVenta);
        v->Poner(sinVenta, C::EmpresaEmisoraExt, Item(v->Emisoras, "NDU"));

        // The save: the sale on boarding, the seat released elsewhere, the boarded list, and the board's message.
        const int aGrabar = v->lblCantBoletos->text().toInt();
        Pruebas::LimpiarGanchos();
        v->Grabar();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Se han grabado con éxito"});
        QCOMPARE(s.Valor("SELECT count(*) FROM BoletosEmbarcados WHERE ServicioId = " + id), QString::number(aGrabar));
        QCOMPARE(s.Valor("SELECT Vendido || VentaABordo || ' ' || Importe || ' ' || Agencia || ' ' || AgenciaTerminal "
                         "FROM Boletos WHERE Empresa = 'ZOL' AND Boleto = 48999991"),
                 "11 21500 RET001 RET001");
        QCOMPARE(s.Valor("SELECT ButacaLiberada FROM Boletos WHERE Empresa = 'ZOL' AND Boleto = " + otroServicio), "1");
        QCOMPARE(s.Valor("SELECT EmpresaEmisoraExt || Inexistente FROM BoletosEmbarcados WHERE ServicioId = " + id +
                         " AND Boleto = 48999992"),
                 "NDU1");
        QCOMPARE(s.Valor("SELECT UsuarioAlta FROM ServiciosEmbarcados WHERE ServicioId = " + id), "SUPERV");
        // The list comes back from the server: the ticket sold on board in its own colour.
        QVERIFY(!v->HayCambiosSinGuardar());
        QCOMPARE(v->lblCantBoletos->text().toInt(), aGrabar);
        QCOMPARE(v->ObtenerEstadoFila(FilaDeBoleto(*v, "48999991")), EstadoFilaEmbarcado::VendidoABordo);

        // The printed list, to a file.
        FuenteReporteObservada fuente(s.app);
        Plataforma::ControlReporte control;
        control.SetFuenteDatos(&fuente);
        control.Destination = Plataforma::ControlReporte::crptToFile;
        control.PrintFileName = s.programa.filePath("embarcados.pdf");
        v->oCrystalReport = QVariant::fromValue<QObject*>(&control);
        Pruebas::LimpiarGanchos();
        v->Imprimir();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
        QCOMPARE(control.LastErrorNumber, 0);
        const QString texto = Pruebas::TextoDePdf(control.PrintFileName);
        for (const QString& esperado : {QString("Boletos Embarcados"), QString("48999991"), QString("Venta a bordo"),
                                        "Servicio " + servicio.Codigo, QString("Impreso por SUPERV")})
            QVERIFY2(texto.contains(esperado), qPrintable(esperado + " no está en:\n" + texto.left(1500)));
        QCOMPARE(fuente.Llamadas, QStringList{"Boletos_Embarcados_Reporte|ZOL|" + servicio.Codigo.left(4) + "|" +
                                              servicio.Fecha + "|SUPERV"});

        // Saved by a caller that wants the differences: the local sale charged more on board is among them.
        v->Programa = 0;
        Pruebas::LimpiarGanchos();
        QStringList diferencias;
        Plataforma::GanchoModal::Guionar("frmBoletosEmbarcadosDif2", [&diferencias](QWidget* w) {
            auto* d = static_cast<frmBoletosEmbarcadosDif2*>(w);
            QCOMPARE(d->windowTitle(), "Diferencias de importes con boletos embarcados");
            QCOMPARE(d->grdDiferencias->GetText(1, 0), "Boleto ");
            QCOMPARE(d->grdDiferencias->Efectivo(6, 1).tipo, TipoCelda::Moneda);
            QVERIFY(d->grdDiferencias->Efectivo(6, 1).bloqueada);
            for (int fila = 1; fila <= d->grdDiferencias->MaxRows(); ++fila)
                diferencias << d->grdDiferencias->GetText(1, fila).trimmed() + " " +
                                   d->grdDiferencias->GetText(6, fila).trimmed();
            d->cmdVolver->click();
        });
        v->Grabar();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
        const QString recargado =
            s.Valor("SELECT e.Boleto FROM BoletosEmbarcados e JOIN Boletos b ON b.Empresa = e.Empresa AND b.Boleto = "
                    "e.Boleto WHERE e.ServicioId = " + id + " AND e.Importe = b.Importe + 500");
        QVERIFY(!recargado.isEmpty());
        QVERIFY2(diferencias.contains(recargado + " 500"), qPrintable(diferencias.join('\n')));
        QCOMPARE(Plataforma::GanchoModal::Abiertas(), QStringList{"frmBoletosEmbarcadosDif2"});
    }

    // A ticket sold for a later service, typed at the door: the question comes as it is typed, for a ticket-machine
    // ticket too; its seat on the other service is free after "Guardar" only when the inspector said Yes.
    void elAsientoDeOtroServicioSeLiberaSoloConSi_data()
    {
        QTest::addColumn<QString>("ivm");
        QTest::addColumn<bool>("si");
        QTest::newRow("venta común, Sí") << "0" << true;
        QTest::newRow("venta común, No") << "0" << false;
        QTest::newRow("de máquina, Sí") << "1" << true;
        QTest::newRow("de máquina, No") << "1" << false;
    }
    void elAsientoDeOtroServicioSeLiberaSoloConSi()
    {
        QFETCH(QString, ivm);
        QFETCH(bool, si);
        SesionEmbarque s;
        const auto servicio = s.ConLista();
        RelojSistema::AjustarA(s.Salida(servicio).addSecs(3600));
        const QString boleto =
            s.Valor("SELECT min(b.Boleto) FROM Boletos b JOIN Servicios x ON x.ServicioId = b.ServicioId WHERE b.Empresa = "
                    "'ZOL' AND x.Fecha > datetime((SELECT Fecha FROM Servicios WHERE ServicioId = " + servicio.Id +
                    "), '+2 days') AND b.Vendido = 1 AND b.Anulado = 0 AND b.Devuelto = 0 AND b.EsSeguro = 0 AND "
                    "b.Remota = 0 AND b.EsAbierto = 0 AND b.Butaca > 0 AND b.IVM = " + ivm +
                    " AND NOT EXISTS (SELECT 1 FROM BoletosEmbarcados e WHERE e.Empresa = b.Empresa AND e.Boleto = b.Boleto)");
        QVERIFY2(!boleto.isEmpty(), "the demo sells no such ticket for a later service");
        // The ticket's seat over its own stretch of the other service.
        const QString asiento =
            "SELECT count(*) FROM ServiciosButacasTramos t JOIN Boletos b ON b.ServicioId = t.ServicioId AND b.Butaca = t.Butaca "
            "JOIN Servicios x ON x.ServicioId = b.ServicioId "
            "JOIN RecorridosParadas o ON o.Recorrido = x.Recorrido AND o.Parada = b.Origen "
            "JOIN RecorridosParadas d ON d.Recorrido = x.Recorrido AND d.Parada = b.Destino "
            "WHERE b.Empresa = 'ZOL' AND b.Boleto = " + boleto + " AND t.OrdenDesde < d.Orden AND o.Orden < t.OrdenHasta";
        const QString ocupado = s.Valor(asiento);
        QVERIFY(ocupado.toInt() > 0);
        auto v = s.Abrir(servicio);
        QVERIFY(Usuario::Mostrar(v.get()));
        Pruebas::LimpiarGanchos();
        Plataforma::GanchoMensajes::Responder(si ? vb::vbYes : vb::vbNo);
        QVERIFY(Embarcar(*v, boleto));
        QCOMPARE(CajasMostradas(),
                 QStringList{"El boleto está ingresado para una fecha diferente al seleccionado\n\n"
                             "Desea liberar la butaca original, cuando se guarden los datos ?|Atención|32"});
        const int fila = FilaDeBoleto(*v, boleto);
        QVERIFY(v->FilaEmbarcada(fila));
        QCOMPARE(v->grdEmbarcados->Efectivo(v->Col(C::LB), fila).tipo, TipoCelda::Casilla);
        QCOMPARE(v->Texto(fila, C::LB), si ? "1" : "0");
        Pruebas::LimpiarGanchos();
        GuionarDiferencias();
        QVERIFY(Usuario::Pulsar(v->cmdAceptar));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Se han grabado con éxito"});
        // Boarded here either way; its seat there is free only after the Yes.
        QCOMPARE(s.Valor("SELECT count(*) FROM BoletosEmbarcados WHERE ServicioId = " + servicio.Id + " AND Boleto = " + boleto),
                 "1");
        QCOMPARE(s.Valor("SELECT ButacaLiberada FROM Boletos WHERE Empresa = 'ZOL' AND Boleto = " + boleto), si ? "1" : "0");
        QCOMPARE(s.Valor(asiento), si ? "0" : ocupado);
    }

    // A ticket issued to be paid on board, typed at the door: sold at the amount it was issued with, or at the
    // amount the inspector types when it has none; never for nothing. What was charged beyond it is a difference.
    void unBoletoAPagarABordoSeVendeConSuImporte_data()
    {
        QTest::addColumn<QString>("emitido");
        QTest::addColumn<QString>("cobrado");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("vendido");
        QTest::addColumn<QString>("embarcado");
        QTest::addColumn<QString>("diferencia");
        QTest::addColumn<QString>("aCobrar");  // what the counts under the list say is to collect, as the save goes
        QTest::newRow("con su importe") << "13976" << "" << "" << "13976.00" << "13976.00" << ""
                                        << "1 boleto, $13,976.00";
        QTest::newRow("cobrado de más") << "13976" << "14476" << "" << "13976.00" << "14476.00" << "500"
                                        << "1 boleto, $14,476.00";
        QTest::newRow("sin importe, cobrado 0.01") << "0" << "0.01" << "" << "0.01" << "0.01" << "" << "1 boleto, $0.01";
        QTest::newRow("sin importe ni cobro") << "0" << "" << "Debe Completar el Campo Importe para el Boleto %1" << ""
                                               << "" << "" << "1 boleto, $0.00";
        QTest::newRow("sin importe, cobrado 0") << "0" << "0" << "Debe Completar el Campo Importe para el Boleto %1"
                                                << "" << "" << "" << "1 boleto, $0.00";
    }
    void unBoletoAPagarABordoSeVendeConSuImporte()
    {
        QFETCH(QString, emitido);
        QFETCH(QString, cobrado);
        QFETCH(QString, mensaje);
        QFETCH(QString, vendido);
        QFETCH(QString, embarcado);
        QFETCH(QString, diferencia);
        QFETCH(QString, aCobrar);
        SesionEmbarque s;
        const auto servicio = s.ConLista();
        RelojSistema::AjustarA(s.Salida(servicio).addSecs(3600));
        const QString boleto = BoletoAPagarABordo(s, servicio, emitido);
        QVERIFY(!boleto.isEmpty());
        const QString embarcadosAntes = s.Valor("SELECT count(*) FROM BoletosEmbarcados WHERE ServicioId = " + servicio.Id);
        auto v = s.Abrir(servicio);
        QVERIFY(Usuario::Mostrar(v.get()));
        const int fila = FilaDeBoleto(*v, boleto);
        QCOMPARE(v->ObtenerEstadoFila(fila), EstadoFilaEmbarcado::AVender);
        // The white row has its place in the legend; nothing is to collect before it is marked.
        QCOMPARE(v->lblRefACobrarABordo->text(), "A Cobrar a Bordo");
        QCOMPARE(v->lblRefACobrarABordo->palette().color(QPalette::Window),
                 v->grdEmbarcados->Efectivo(v->Col(C::Origen), fila).fondo);
        QCOMPARE(v->lblACobrarABordo->text(), "Ninguno");

        // Marked boarded at the door, the row keeps the amount the ticket was issued with, and the inspector reads
        // under the list what to collect for it, also after typing another amount.
        QVERIFY(Embarcar(*v, boleto));
        QVERIFY(v->FilaEmbarcada(fila));
        QCOMPARE(ImporteDe(v->Texto(fila, C::Importe)), emitido == "0" ? "0.00" : "13976.00");
        QCOMPARE(v->lblACobrarABordo->text(), emitido == "0" ? "1 boleto, $0.00" : "1 boleto, $13,976.00");
        if (!cobrado.isEmpty())
            QVERIFY(Usuario::EscribirEnCelda(v->grdEmbarcados, v->Col(C::Importe), fila, cobrado));
        QCOMPARE(v->lblACobrarABordo->text(), aCobrar);
        Pruebas::LimpiarGanchos();
        QStringList* diferencias = GuionarDiferencias();
        QVERIFY(Usuario::Pulsar(v->cmdAceptar));
        const QString ventaDelBoleto = "SELECT printf('%.2f', Importe) || ' ' || Vendido || VentaABordo FROM Boletos "
                                       "WHERE Empresa = 'ZOL' AND Boleto = " + boleto;
        const QString delEmbarcado = "SELECT printf('%.2f', Importe) FROM BoletosEmbarcados WHERE ServicioId = " +
                                     servicio.Id + " AND Boleto = " + boleto;
        if (!mensaje.isEmpty()) {
            // Refused before anything is sent: the row waits for its amount.
            QCOMPARE(Pruebas::TextosMostrados(), QStringList{QString(mensaje).replace("%1", boleto)});
            QCOMPARE(s.Valor(ventaDelBoleto), QString("0.00 00"));
            QCOMPARE(s.Valor(delEmbarcado), QString());
            QCOMPARE(s.Valor("SELECT count(*) FROM BoletosEmbarcados WHERE ServicioId = " + servicio.Id), embarcadosAntes);
            QVERIFY(v->FilaEmbarcada(FilaDeBoleto(*v, boleto)));
            QVERIFY(v->HayCambiosSinGuardar());
            return;
        }
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Se han grabado con éxito"});
        QCOMPARE(s.Valor(ventaDelBoleto), vendido + " 11");
        // Sold now: nothing more to collect.
        QCOMPARE(v->lblACobrarABordo->text(), "Ninguno");
        QCOMPARE(s.Valor(delEmbarcado), embarcado);
        // The differences dialog follows the success: the ticket is there only when it was charged otherwise.
        QCOMPARE(Plataforma::GanchoModal::Abiertas(), QStringList{"frmBoletosEmbarcadosDif2"});
        const QStringList delBoleto = diferencias->filter(QRegularExpression("^" + boleto + " "));
        QCOMPARE(delBoleto, diferencia.isEmpty() ? QStringList() : QStringList{boleto + " " + diferencia});
        // Reopened, the ticket is a sale on board at what was charged.
        auto otra = s.Abrir(servicio);
        const int reabierta = FilaDeBoleto(*otra, boleto);
        QCOMPARE(otra->ObtenerEstadoFila(reabierta), EstadoFilaEmbarcado::VendidoABordo);
        QCOMPARE(ImporteDe(otra->Texto(reabierta, C::Importe)), embarcado);
    }

    // A save the server refuses keeps the list as the inspector left it, says why once, and saves on a second
    // "Guardar" once the cause is gone; nothing of the refused save is stored.
    void unaGrabacionRechazadaDejaLaListaComoEstaba_data()
    {
        QTest::addColumn<QString>("causa");
        QTest::addColumn<bool>("conVenta");  // a ticket to be paid on board among the marks
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("el servicio se cerró entretanto")
            << "cerrado" << true << "El Servicio esta Cerrado para la carga de Embarcados";
        QTest::newRow("la lista rechazada") << "respuesta" << false << "No se pudo grabar la lista de embarcados";
        QTest::newRow("un error del servidor") << "error" << true << "Se perdió la conexión con el servidor";
        QTest::newRow("vendido entretanto en otra terminal")
            << "vendido" << true << "No se grabaron los embarcados: el boleto %1 ya está vendido";
    }
    void unaGrabacionRechazadaDejaLaListaComoEstaba()
    {
        QFETCH(QString, causa);
        QFETCH(bool, conVenta);
        QFETCH(QString, mensaje);
        SesionEmbarque s;
        const auto servicio = s.ConLista();
        const QString id = servicio.Id;
        RelojSistema::AjustarA(s.Salida(servicio).addSecs(3600));
        const QString aVender = BoletoAPagarABordo(s, servicio);
        const QStringList deLaLista =
            s.Valor("SELECT group_concat(Boleto, ' ') FROM (SELECT b.Boleto FROM Boletos b WHERE b.ServicioId = " + id +
                    " AND b.Vendido = 1 AND b.Anulado = 0 AND b.Devuelto = 0 AND NOT EXISTS (SELECT 1 FROM "
                    "BoletosEmbarcados e WHERE e.ServicioId = " + id + " AND e.EsAbono = 0 AND e.Boleto = b.Boleto) "
                    "ORDER BY b.Boleto LIMIT 3)")
                .split(' ');
        QCOMPARE(deLaLista.size(), 3);
        // The inspector's three marks: tickets of the list, or two and one to be sold on board.
        const QStringList marcas = conVenta ? deLaLista.mid(0, 2) + QStringList{aVender} : deLaLista;
        const QString embarcadosAntes = s.Valor("SELECT count(*) FROM BoletosEmbarcados WHERE ServicioId = " + id);
        const QString vendidoAntes = "SELECT Vendido || VentaABordo FROM Boletos WHERE Empresa = 'ZOL' AND Boleto = ";
        auto v = s.Abrir(servicio);
        QVERIFY(Usuario::Mostrar(v.get()));
        const int contados = v->lblCantBoletos->text().toInt();
        for (const QString& numero : marcas)
            QVERIFY(Embarcar(*v, numero));
        QCOMPARE(v->lblCantBoletos->text().toInt(), contados + 3);
        mensaje.replace("%1", aVender);

        std::optional<RechazoServidor> rechazo;
        std::optional<AntesDeLlamada> antes;
        if (causa == "cerrado")
            antes.emplace("Boletos_Embarcados_Alta7",
                          [&] { s.Sql("UPDATE Servicios SET Embarque = 'C' WHERE ServicioId = " + id); });
        else if (causa == "respuesta")
            rechazo.emplace("Boletos_Embarcados_Alta7", mensaje);
        else if (causa == "error")
            rechazo.emplace("Boletos_Embarcados_Alta7", mensaje, RechazoServidor::Forma::Error);
        else
            antes.emplace("Boletos_Embarcados_Venta_Alta2", [&] {
                s.Sql("UPDATE Boletos SET Vendido = 1 WHERE Empresa = 'ZOL' AND Boleto = " + aVender);
            });
        Pruebas::LimpiarGanchos();
        QVERIFY(Usuario::Pulsar(v->cmdAceptar));
        QCOMPARE(Pruebas::TextosMostrados().join('|'), mensaje);
        QCOMPARE(Plataforma::GanchoModal::Abiertas(), QStringList());
        // The grid as the inspector left it: his three marks, the sale still to be made.
        QCOMPARE(v->lblCantBoletos->text().toInt(), contados + 3);
        for (const QString& numero : marcas)
            QVERIFY2(v->FilaEmbarcada(FilaDeBoleto(*v, numero)), qPrintable(numero));
        QCOMPARE(v->ObtenerEstadoFila(FilaDeBoleto(*v, aVender)), EstadoFilaEmbarcado::AVender);
        QCOMPARE(v->FilaEmbarcada(FilaDeBoleto(*v, aVender)), conVenta);
        QVERIFY(v->HayCambiosSinGuardar());
        // Nothing of the save is stored: not the list, not the sale.
        QCOMPARE(s.Valor("SELECT count(*) FROM BoletosEmbarcados WHERE ServicioId = " + id), embarcadosAntes);
        QCOMPARE(s.Valor(vendidoAntes + aVender), causa == "vendido" ? QString("10") : QString("00"));
        if (causa == "vendido") {
            // Sold elsewhere, the ticket is refused again until its row goes.
            Pruebas::LimpiarGanchos();
            QVERIFY(Usuario::Pulsar(v->cmdAceptar));
            QCOMPARE(Pruebas::TextosMostrados().join('|'), mensaje);
            return;
        }

        // The cause gone, the same list saves on the second press.
        rechazo.reset();
        antes.reset();
        s.Sql("UPDATE Servicios SET Embarque = 'A' WHERE ServicioId = " + id);
        Pruebas::LimpiarGanchos();
        GuionarDiferencias();
        QVERIFY(Usuario::Pulsar(v->cmdAceptar));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Se han grabado con éxito"});
        QCOMPARE(s.Valor("SELECT count(*) FROM BoletosEmbarcados WHERE ServicioId = " + id),
                 QString::number(embarcadosAntes.toInt() + 3));
        QCOMPARE(s.Valor(vendidoAntes + aVender), conVenta ? QString("11") : QString("00"));
        QVERIFY(!v->HayCambiosSinGuardar());
        QCOMPARE(v->lblCantBoletos->text().toInt(), contados + 3);
    }

    // A number boarded already, typed again at the door, is told so and counted once; a pass coupon too.
    void loEmbarcadoTipeadoOtraVezSeAvisa()
    {
        SesionEmbarque s;
        const auto servicio = s.ConLista();
        auto v = s.Abrir(servicio);
        QVERIFY(Usuario::Mostrar(v.get()));
        const int contados = v->lblCantBoletos->text().toInt();
        const QString embarcado = s.Valor("SELECT min(Boleto) FROM BoletosEmbarcados WHERE ServicioId = " + servicio.Id +
                                          " AND EsAbono = 0 AND Inexistente = 0");
        QVERIFY(v->FilaEmbarcada(FilaDeBoleto(*v, embarcado)));
        QVERIFY(Embarcar(*v, embarcado));
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{"El boleto " + embarcado + " ya fue embarcado"});
        QCOMPARE(Usuario::Foco(), v->fpBoleto);
        QVERIFY(Usuario::EscribirSobre(v->fpNumeroAbono, "50001"));
        QVERIFY(Usuario::Tecla(QKeySequence(Qt::Key_Return)));
        QCOMPARE(Usuario::Foco(), v->fpNumeroAbonoCupon);
        QVERIFY(Usuario::EscribirSobre(v->fpNumeroAbonoCupon, "4"));
        QVERIFY(Usuario::Tecla(QKeySequence(Qt::Key_Return)));
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{"El abono 50001 Cupon 4 ya fue embarcado"});
        QCOMPARE(v->lblCantBoletos->text().toInt(), contados);
        QVERIFY(!v->HayCambiosSinGuardar());
    }

    // A ticket marked boarded and not saved: every way out asks once before
    // the mark is lost; No keeps the door as it was, Sí closes it and
    // nothing is stored.
    void salirConUnBoletoMarcadoPregunta_data() { SalidasConCambios::Filas(); }
    void salirConUnBoletoMarcadoPregunta()
    {
        QFETCH(SalidasConCambios::Forma, forma);
        SesionEmbarque s;
        const auto servicio = s.ConLista();
        const QString id = servicio.Id;
        const QString boleto =
            s.Valor("SELECT min(b.Boleto) FROM Boletos b WHERE b.ServicioId = " + id +
                    " AND b.Vendido = 1 AND b.Anulado = 0 AND b.Devuelto = 0 AND NOT EXISTS (SELECT 1 FROM "
                    "BoletosEmbarcados e WHERE e.ServicioId = " + id + " AND e.EsAbono = 0 AND e.Boleto = b.Boleto)");
        QVERIFY2(!boleto.isEmpty(), "the demo list has no ticket left to board");
        const QString embarcados = "SELECT count(*) FROM BoletosEmbarcados WHERE ServicioId = " + id;
        const QString antes = s.Valor(embarcados);
        auto v = s.Abrir(servicio);
        QVERIFY(Usuario::Mostrar(v.get()));
        QVERIFY(Embarcar(*v, boleto));
        const int fila = FilaDeBoleto(*v, boleto);
        QVERIFY(v->FilaEmbarcada(fila));
        SalidasConCambios::PreguntaUnaVez(v.get(), forma, v->cmdVolver, Pruebas::kPerderCambios, [&] {
            return QString::number(v->FilaEmbarcada(fila)) + '/' + v->lblCantBoletos->text();
        });
        QCOMPARE(s.Valor(embarcados), antes);
    }

    // The list reads its agencies and stops whole, scrolling sideways with
    // its ticket and company in place; "Ver Empresas Emisoras Externas" adds
    // the issuer column without cutting the names of the others; unticked,
    // the columns are as they were.
    void lasColumnasSeLeenConLasEmisorasExternas_data()
    {
        QTest::addColumn<bool>("emisoras");
        QTest::newRow("sin las emisoras") << false;
        QTest::newRow("con las emisoras") << true;
    }
    void lasColumnasSeLeenConLasEmisorasExternas()
    {
        QFETCH(bool, emisoras);
        SesionEmbarque s;
        auto v = s.Abrir(s.ConLista());
        v->resize(1366, 740);
        QVERIFY(Usuario::Mostrar(v.get()));
        vaSpread* g = v->grdEmbarcados;
        QList<int> antes;
        for (int c = 1; c <= g->MaxCols(); ++c)
            antes << g->columnWidth(c - 1);
        if (emisoras) {
            QVERIFY(Usuario::Clic(v->chkVerTransportista, QPoint(8, v->chkVerTransportista->height() / 2)));
            QVERIFY(v->chkVerTransportista->isChecked());
            Usuario::Asentar();
        }
        QVERIFY(g->ColsFrozen() >= v->Col(C::Empresa));
        // Every text whole, a list's arrow beside it.
        for (C c : {C::Boleto, C::Empresa, C::EmpresaEmisoraExt, C::Agencia, C::Origen, C::Destino, C::Butaca,
                    C::Calidad, C::FechaVenta, C::FechaServicio}) {
            const int k = v->Col(c);
            if (c == C::EmpresaEmisoraExt && !emisoras)
                continue;
            QVERIFY(g->columnWidth(k - 1) > 0);
            for (int fila = 1; fila <= g->MaxRows(); ++fila) {
                const QString texto = g->GetText(k, fila).trimmed();
                const int flecha = g->Efectivo(k, fila).tipo == TipoCelda::Combo ? 14 : 0;
                const int ancho = int(std::ceil(QFontMetricsF(g->Efectivo(k, fila).fuente).horizontalAdvance(texto)));
                QVERIFY2(ancho + flecha < g->columnWidth(k - 1),
                         qPrintable(QString("%1 (%2 px) en %3 px").arg(texto).arg(ancho).arg(g->columnWidth(k - 1))));
            }
        }
        if (!emisoras)
            return;
        QVERIFY(Usuario::Clic(v->chkVerTransportista, QPoint(8, v->chkVerTransportista->height() / 2)));
        QVERIFY(!v->chkVerTransportista->isChecked());
        Usuario::Asentar();
        QCOMPARE(g->columnWidth(v->Col(C::EmpresaEmisoraExt) - 1), 0);
        QList<int> despues;
        for (int c = 1; c <= g->MaxCols(); ++c)
            despues << g->columnWidth(c - 1);
        QCOMPARE(despues, antes);
    }

    void sinEmbarcadosSeOfreceBorrarLaListaDelServicio()
    {
        SesionEmbarque s;
        const auto servicio = s.ConLista();
        auto v = s.Abrir(servicio);
        vaSpread* g = v->grdEmbarcados;
        for (int fila = 1; fila <= g->MaxRows(); ++fila)
            v->Poner(fila, C::Embarcado, "0");
        // No keeps the server's list and drops what was typed.
        Plataforma::GanchoMensajes::Responder(vb::vbNo);
        v->Grabar();
        QCOMPARE(CajasMostradas(),
                 QStringList{"¿Va a borrar todos los embarcados del servicio, desea continuar ?|Atención|32"});
        QVERIFY(s.Valor("SELECT count(*) FROM BoletosEmbarcados WHERE ServicioId = " + servicio.Id).toInt() > 0);
        QVERIFY(v->lblCantBoletos->text().toInt() > 0);
        // Yes deletes every boarded record of the service.
        for (int fila = 1; fila <= g->MaxRows(); ++fila)
            v->Poner(fila, C::Embarcado, "0");
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        v->Grabar();
        QCOMPARE(s.Valor("SELECT count(*) FROM BoletosEmbarcados WHERE ServicioId = " + servicio.Id), "0");
        QCOMPARE(v->lblCantBoletos->text(), "0");
    }

    void elBoletoAbiertoSeJuzgaPorElRecorridoDelServicio()
    {
        SesionEmbarque s;
        auto v = s.Abrir(s.ConAbiertos());
        // The service's direction and quality, and the other way round: the question decides.
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        Teclear(*v, "45000011");
        Plataforma::GanchoMensajes::Responder(vb::vbNo);
        Teclear(*v, "45000012");
        QCOMPARE(Pruebas::TextosMostrados(), QStringList(2, "El boleto es Abierto, desea confirmarlo al embarcar ? "));
        QCOMPARE(v->Texto(FilaDeBoleto(*v, "45000011"), C::EsAbierto), "1");
        QCOMPARE(v->Texto(FilaDeBoleto(*v, "45000012"), C::EsAbierto), "0");
        // Another quality: not confirmed, without a question.
        Pruebas::LimpiarGanchos();
        Teclear(*v, "45000013");
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"No Coincide la Calidad en el Servicio Seleccionado."});
        QCOMPARE(v->Texto(FilaDeBoleto(*v, "45000013"), C::EsAbierto), "0");
        QVERIFY(v->FilaEmbarcada(FilaDeBoleto(*v, "45000013")));
    }

    void elRecorridoDeUnAbiertoSegunLaEmpresa_data()
    {
        QTest::addColumn<QString>("empresa");
        QTest::addColumn<QString>("origen");
        QTest::addColumn<QString>("destino");
        QTest::addColumn<QString>("calidad");
        QTest::addColumn<QString>("mensaje");
        const QString origen = "No Coincide el Origen en el Servicio Seleccionado.";
        const QString destino = "No Coincide el Destino en el Servicio Seleccionado.";
        const QString calidad = "No Coincide la Calidad en el Servicio Seleccionado.";
        QTest::newRow("parada: el sentido del servicio") << "PAR" << "101" << "171" << "CA" << "";
        QTest::newRow("parada: al revés") << "PAR" << "171" << "101" << "CA" << "";
        QTest::newRow("parada: una intermedia") << "PAR" << "101" << "150" << "CA" << destino;
        QTest::newRow("parada: sin el origen") << "PAR" << "150" << "171" << "CA" << origen;
        QTest::newRow("sentido: al revés") << "SEN" << "171" << "101" << "CA" << origen;
        QTest::newRow("sentido: otro destino") << "SEN" << "101" << "150" << "CA" << destino;
        QTest::newRow("calidad: otra") << "CAL" << "150" << "160" << "SC" << calidad;
        QTest::newRow("calidad: en minúsculas") << "CAL" << "150" << "160" << "ca" << "";
        QTest::newRow("calidad: vacía") << "CAL" << "101" << "171" << "" << "";
        QTest::newRow("la calidad primero") << "TOD" << "171" << "101" << "SC" << calidad;
        // A company without switches is checked by nothing, whatever the one before it had.
        QTest::newRow("sin registro") << "XXX" << "150" << "160" << "SC" << "";
    }
    void elRecorridoDeUnAbiertoSegunLaEmpresa()
    {
        QFETCH(QString, empresa);
        QFETCH(QString, origen);
        QFETCH(QString, destino);
        QFETCH(QString, calidad);
        QFETCH(QString, mensaje);
        AplicacionGuionada g;
        NEEDED1::Aplicacion = &g.app;
        frmBoletosEmbarcados v;
        v.OrigenServicio = "101";
        v.DestinoServicio = "171";
        v.CalidadesServicio = "CA/CS/";
        v.Validaciones = {{"PAR", false, false, true}, {"SEN", false, true, false}, {"CAL", true, false, false},
                          {"TOD", true, true, true}};
        v.BuscarValidacionesEmpresa("TOD");
        QCOMPARE(v.ValidarRecorridoCalidad(empresa, origen, destino, calidad), mensaje.isEmpty());
        QCOMPARE(Pruebas::TextosMostrados(), mensaje.isEmpty() ? QStringList() : QStringList{mensaje});
        NEEDED1::Aplicacion = nullptr;
    }
};
ZOLM_PRUEBA(PruebaEmbarqueEnPuerta)

#include "tst_EmbarqueEnPuerta.moc"
