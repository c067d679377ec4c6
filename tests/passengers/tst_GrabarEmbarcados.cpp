// The save of the boarded list as the server receives it: one request with
// the sale-on-boarding batch, the pass-coupon batch and one row per boarded
// ticket or coupon; the answer walked set by set; the completeness check
// before anything is sent; the delete of a row.
#include "Pruebas.h"

#include <QLabel>
#include <QLineEdit>

#include "AplicacionGuionada.h"
#include "passengers/boarding/frmBoletosEmbarcados.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/fpLongInteger.h"
#include "platform/vaSpread.h"
#include "ui/NEEDED1.h"

namespace {

using C = frmBoletosEmbarcados::C;

Pruebas::ConjuntoGuion Conjunto(const QStringList& columnas, const QList<QVariantList>& filas = {})
{
    Pruebas::ConjuntoGuion c;
    for (const QString& nombre : columnas)
        c.columnas << Col(nombre);
    c.filas = filas;
    return c;
}

struct VentanaGuionada {
    AplicacionGuionada g;
    frmBoletosEmbarcados v;
    VentanaGuionada()
    {
        NEEDED1::Aplicacion = &g.app;
        g.app.Usuario = "SUPERV";
        g.app.Agencia = "RET001";
        g.odbc.Responder(Conjunto({"Columna", "Visible"}, {{"Abono", "1"}, {"Cup", "1"}}));
        v.Empresa = "ZOL";
        v.Servicio = "1001";
        v.Fecha = "12/16/2026 22:30";
        v.Programa = 1;
        [[maybe_unused]] const bool cargada = v.Cargar();
        g.odbc.LimpiarRegistro();
    }
    ~VentanaGuionada() { NEEDED1::Aplicacion = nullptr; }

    int Fila(const QList<std::pair<C, QString>>& celdas)
    {
        const int fila = v.grdEmbarcados->MaxRows() + 1;
        v.grdEmbarcados->SetMaxRows(fila);
        for (const auto& [c, texto] : celdas)
            v.Poner(fila, c, texto);
        v.FormatearFila(fila);
        return fila;
    }
    int Venta()
    {
        return Fila({{C::Boleto, "48000001"}, {C::Empresa, "ZOL Zolm"}, {C::Agencia, "RET001 Retiro"},
                     {C::Origen, "101 Retiro"}, {C::Destino, "171 Mar del Plata"}, {C::Butaca, "5"},
                     {C::Calidad, "CA Cama"}, {C::Importe, "15000.00"}, {C::FechaVenta, "16/12/2026 21:05"},
                     {C::FechaServicio, "16/12/2026 22:30"}, {C::Embarcado, "1"}, {C::HD_Ingresar, "1"},
                     {C::Remota, "2"}, {C::Inexistente, "0"}, {C::Vendido, "0"}, {C::EsAbono, "0"}});
    }
    int Abono(const QString& abono, const QString& cupon, const QString& origen, const QString& destino)
    {
        return Fila({{C::Abono, abono}, {C::Cupon, cupon}, {C::Empresa, "ZOL Zolm"}, {C::Agencia, "RET001 Retiro"},
                     {C::Origen, origen}, {C::Destino, destino}, {C::Butaca, "7"}, {C::Calidad, "SC Semicama"},
                     {C::Importe, "18500"}, {C::FechaServicio, "16/12/2026 22:30"}, {C::Embarcado, "1"},
                     {C::HD_Ingresar, "1"}, {C::EsAbono, "1"}, {C::Vendido, "0"}, {C::AbonoEstado, "Vigente"},
                     {C::FechaVenta, "17/11/2026 00:00"}});
    }
    int Comun(const QString& boleto, const QString& embarcado = "1")
    {
        return Fila({{C::Boleto, boleto}, {C::Empresa, "ZOL Zolm"}, {C::Agencia, "RET001 Retiro"},
                     {C::Origen, "101 Retiro"}, {C::Destino, "171 Mar del Plata"}, {C::Butaca, "12"},
                     {C::Importe, "21000.00"}, {C::FechaVenta, "10/12/2026 09:00"},
                     {C::FechaServicio, "16/12/2026 22:30"}, {C::Embarcado, embarcado}, {C::HD_Ingresar, "0"},
                     {C::Vendido, "1"}, {C::Anulado, "0"}, {C::Devuelto, "0"}, {C::LB, "1"}});
    }

    // The answer of a save with both batches: each batch's, the final one's, the last change, the differences.
    void ResponderGrabacion(bool ventas, bool abonos, const QString& errorFinal = "0")
    {
        Pruebas::RespuestaGuion r;
        if (ventas)
            r.conjuntos << Conjunto({"Error", "MensajeError"}, {{"0", ""}});
        if (abonos)
            r.conjuntos << Conjunto({"Error", "MensajeError"}, {{"0", ""}});
        r.conjuntos << Conjunto({"Error", "Mensaje"}, {{errorFinal, "El Servicio esta Cerrado para la carga de Embarcados"}})
                    << Conjunto({"Usuario Alta", "Fecha Alta"}, {{"SUPERV", "17/12/2026 10:15"}})
                    << Conjunto({"Boleto ", "Abono", "Cupon", "Embarcado", "Rendido", "Diferencia"});
        g.odbc.Responder(r);
    }
};

// The calls of a request, one per item.
QStringList Calls(const QString& texto)
{
    QStringList calls = texto.split(QStringLiteral("} {"));
    return calls;
}

} // namespace

class PruebaGrabarEmbarcados : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void unaVentaDosCuponesYUnaFilaEnUnPedido()
    {
        VentanaGuionada w;
        frmBoletosEmbarcados& v = w.v;
        w.Venta();
        w.Abono("50001", "4", "101 Retiro", "150 Dolores");
        w.Comun("40000010");
        w.Abono("50002", "1", "150 Dolores", "171 Mar del Plata");
        // Sold on boarding already, and a row that did not board: in no batch.
        w.Fila({{C::Boleto, "47000002"}, {C::Empresa, "ZOL Zolm"}, {C::Agencia, "RET001 Retiro"},
                {C::Origen, "101 Retiro"}, {C::Destino, "171 Mar del Plata"}, {C::FechaVenta, "16/12/2026 22:32"},
                {C::Embarcado, "1"}, {C::HD_Ingresar, "1"}, {C::Vendido, "1"}});
        w.Comun("40000011", "0");
        QCOMPARE(v.ObtenerEstadoFila(1), EstadoFilaEmbarcado::AVender);
        QCOMPARE(v.ObtenerEstadoFila(5), EstadoFilaEmbarcado::VendidoABordo);
        w.g.odbc.Responder(Pruebas::UnValor(Col("FechaPartida"), "16/12/2026 23:10"));
        w.ResponderGrabacion(true, true);
        v.Grabar();
        const QStringList ejecutados = w.g.odbc.Ejecutados();
        QVERIFY2(ejecutados.size() >= 3, qPrintable(ejecutados.join("\n") + "\n" + Pruebas::TextosMostrados().join("\n")));
        QCOMPARE(ejecutados[0], "{Call ObtenerFechaPartidaServicioTramo ('ZOL Zolm', '1001', '12/16/2026 22:30', "
                                "'150 Dolores', '171 Mar del Plata')}");
        QCOMPARE(Calls(ejecutados[1]), QStringList({
            "{Call Boletos_Embarcados_Venta_Tmp_Baja",
            "Call Boletos_Embarcados_Venta_Tmp_Alta2 ('ZOL', '1001', '12/16/2026 22:30', '48000001', '5', "
            "'101 Retiro', '171 Mar del Plata', '15000', 'RET001 Retiro', 'RET001', '12/16/2026 21:05', "
            "'CA Cama', 'ZOL Zolm', '')",
            "Call Boletos_Embarcados_Venta_Alta2 ('ZOL', 'RET001', 'SUPERV')",
            "Call Abonos_Items_Tmp_Baja ('ZOL')",
            "Call Abonos_Items_Tmp_Alta3 ('50001', 'ZOL Zolm', '4', '7', 'SC Semicama', 'RET001 Retiro', "
            "'RET001')",
            "Call Abonos_Items_Tmp_Alta3 ('50002', 'ZOL Zolm', '1', '7', 'SC Semicama', 'RET001 Retiro', "
            "'RET001')",
            "Call Embarcados_Abonos_Servicio_Confirmar ('ZOL Zolm', '1001', '12/16/2026 22:30', "
            "'150 Dolores', '12/16/2026 23:10', '171 Mar del Plata', 'SUPERV', '0')",
            "Call Boletos_Embarcados_Tmp_Limpiar",
            "Call Boletos_Embarcados_Tmp_Alta6 ('ZOL', '1001', '12/16/2026 22:30', '48000001', "
            "'RET001 Retiro', '101 Retiro', '171 Mar del Plata', '15000', '5', '12/16/2026 21:05', 'SUPERV', "
            "'12/16/2026 22:30', '', '', '0', '1', '0', '', 'CA Cama', 'ZOL Zolm', '', '', '', '', '0', '')",
            "Call Boletos_Embarcados_Tmp_Alta6 ('ZOL', '1001', '12/16/2026 22:30', '', 'RET001 Retiro', "
            "'101 Retiro', '150 Dolores', '18500', '7', '11/17/2026 00:00', 'SUPERV', '12/16/2026 22:30', '', "
            "'', '0', '1', '', '', 'SC Semicama', 'ZOL Zolm', '', '', '50001', '4', '1', 'Vigente')",
            "Call Boletos_Embarcados_Tmp_Alta6 ('ZOL', '1001', '12/16/2026 22:30', '40000010', "
            "'RET001 Retiro', '101 Retiro', '171 Mar del Plata', '21000', '12', '12/10/2026 09:00', 'SUPERV', "
            "'12/16/2026 22:30', '0', '0', '0', '0', '', '', '', 'ZOL Zolm', '', '', '', '', '', '')",
            "Call Boletos_Embarcados_Tmp_Alta6 ('ZOL', '1001', '12/16/2026 22:30', '', 'RET001 Retiro', "
            "'150 Dolores', '171 Mar del Plata', '18500', '7', '11/17/2026 00:00', 'SUPERV', "
            "'12/16/2026 22:30', '', '', '0', '1', '', '', 'SC Semicama', 'ZOL Zolm', '', '', '50002', '1', "
            "'1', 'Vigente')",
            "Call Boletos_Embarcados_Tmp_Alta6 ('ZOL', '1001', '12/16/2026 22:30', '47000002', "
            "'RET001 Retiro', '101 Retiro', '171 Mar del Plata', '0', '', '12/16/2026 22:32', 'SUPERV', '', "
            "'', '', '0', '1', '', '', '', 'ZOL Zolm', '', '', '', '', '', '')",
            "Call Boletos_Embarcados_Alta7 ('ZOL', '1001', '12/16/2026 22:30', 'SUPERV')}",
        }));
        QCOMPARE(ejecutados[2], "{Call Boletos_Embarcados_Consulta5 ('ZOL', '1001', '12/16/2026 22:30')}");
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Se han grabado con éxito"});
        QCOMPARE(v.txtAltaUsuario->text(), "SUPERV");
        QCOMPARE(v.txtAltaFecha->text(), "17/12/2026 10:15");
        QVERIFY(!v.HayVentasABordo && !v.HayItemsAbono);
    }

    void sinVentasNiCuponesLasTablasSeLimpianIgual()
    {
        VentanaGuionada w;
        w.Comun("40000010");
        w.ResponderGrabacion(false, false, "1");
        w.v.Grabar();
        QVERIFY(w.g.odbc.Ejecutados()[0].startsWith("{Call Boletos_Embarcados_Venta_Tmp_Baja} "
                                                    "{Call Abonos_Items_Tmp_Baja ('ZOL')} "
                                                    "{Call Boletos_Embarcados_Tmp_Limpiar} "));
        // The final procedure's refusal stops the reading with its message only; the list is not reloaded:
        // the row stays as the operator left it, still to be saved.
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"El Servicio esta Cerrado para la carga de Embarcados"});
        QCOMPARE(w.v.txtAltaUsuario->text(), "");
        QCOMPARE(w.g.odbc.Ejecutados().size(), 1);
        QCOMPARE(w.v.grdEmbarcados->MaxRows(), 1);
        QCOMPARE(w.v.Texto(1, C::Boleto), "40000010");
        QCOMPARE(w.v.Texto(1, C::Embarcado), "1");
    }

    void unaFilaIncompletaNoDejaEnviarNada_data()
    {
        QTest::addColumn<QString>("fila");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("sin número") << "boleto=0" << "Datos incompletos";
        QTest::newRow("abono sin cupón") << "abono cupon=0" << "Datos incompletos";
        QTest::newRow("a vender sin agencia") << "venta agencia=" << "Debe Completar el Campo Agencia para el Boleto 48000001";
        QTest::newRow("a vender sin fecha de venta")
            << "venta venta=" << "Debe Completar el Campo Fecha Venta para el Boleto 48000001";
        QTest::newRow("a vender sin importe") << "venta importe=" << "Debe Completar el Campo Importe para el Boleto 48000001";
        QTest::newRow("a vender en cero") << "venta importe=0.00" << "Debe Completar el Campo Importe para el Boleto 48000001";
        QTest::newRow("sin venta y sin emisora")
            << "inexistente" << "Debe Completar el Campo EmpresaEmisoraExt para el Boleto 48999991";
    }
    void unaFilaIncompletaNoDejaEnviarNada()
    {
        QFETCH(QString, fila);
        QFETCH(QString, mensaje);
        VentanaGuionada w;
        frmBoletosEmbarcados& v = w.v;
        w.Comun("40000010");
        int f = 0;
        if (fila.startsWith("venta")) {
            f = w.Venta();
            if (fila.contains("agencia="))
                v.Poner(f, C::Agencia, "");
            if (fila.contains("venta="))
                v.Poner(f, C::FechaVenta, "");
            if (fila.contains("importe="))
                v.Poner(f, C::Importe, fila.section("importe=", 1));
        } else if (fila.startsWith("abono")) {
            f = w.Abono("50001", "0", "101 Retiro", "150 Dolores");
            v.Poner(f, C::Butaca, "0");
        } else if (fila == "inexistente") {
            f = w.Fila({{C::Boleto, "48999991"}, {C::Empresa, "ZOL Zolm"}, {C::Inexistente, "1"},
                        {C::HD_Ingresar, "0"}, {C::Embarcado, "1"}});
        } else {
            w.Comun("0");
        }
        v.Grabar();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
        QCOMPARE(w.g.odbc.Ejecutados(), QStringList());
        // With its issuing company the number without sale passes.
        if (fila == "inexistente") {
            v.Poner(f, C::EmpresaEmisoraExt, "NDU Expreso Ñandú");
            int fi = 0, col = 0;
            QVERIFY(v.ValidarFilas(fi, col));
        }
    }

    void quitarUnaFilaSegunSuEstado()
    {
        VentanaGuionada w;
        frmBoletosEmbarcados& v = w.v;
        vaSpread* g = v.grdEmbarcados;
        v.QuitarEmbarcado();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"No hay ninguna fila seleccionada"});
        const int comun = w.Comun("40000010");
        const int venta = w.Venta();
        v.fpBoleto->SetValor(123);
        // A sold ticket stays in the list, not boarded.
        g->SetActiveCell(1, comun);
        v.QuitarEmbarcado();
        QCOMPARE(g->MaxRows(), 2);
        QCOMPARE(v.Texto(comun, C::Embarcado), "0");
        QCOMPARE(v.fpBoleto->Valor(), 0);
        // One to be sold on boarding leaves it.
        g->SetActiveCell(1, venta);
        v.QuitarEmbarcado();
        QCOMPARE(g->MaxRows(), 1);
        QCOMPARE(v.lblCantBoletos->text(), "0");
        QVERIFY(v.PuedeAgregarFila);
    }

    void unaFilaNuevaEsperaSuNumero()
    {
        VentanaGuionada w;
        frmBoletosEmbarcados& v = w.v;
        vaSpread* g = v.grdEmbarcados;
        v.AgregarFila();
        v.AgregarFila();
        QCOMPARE(g->MaxRows(), 1);
        QCOMPARE(g->ActiveRow(), 1);
        QCOMPARE(g->ActiveCol(), v.Col(C::Boleto));
        QCOMPARE(v.Texto(1, C::Embarcado), "0");
        QVERIFY(g->Efectivo(v.Col(C::Calidad), 1).bloqueada);
        // Half a pass number is not kept when the operator leaves an unformatted row.
        v.Poner(1, C::Abono, "50001");
        emit g->LeaveCell(v.Col(C::Abono), 1, v.Col(C::Cupon), 1, nullptr);
        QCOMPARE(v.Texto(1, C::Abono), "50001");
        emit g->LeaveCell(v.Col(C::Cupon), 1, v.Col(C::Empresa), 1, nullptr);
        QCOMPARE(v.Texto(1, C::Abono), "");
    }

    void lasCeldasQueCorrigeElOperador_data()
    {
        QTest::addColumn<QString>("columna");
        QTest::addColumn<QString>("escrito");
        QTest::addColumn<QString>("queda");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("empresa por parte del texto") << "Empresa" << "pampe" << "RPA Rápido Pampeano" << "";
        QTest::newRow("empresa que no está") << "Empresa" << "XYZ" << "" << "";
        QTest::newRow("parada que no está queda") << "Origen" << "999" << "999" << "";
        QTest::newRow("parada por su nombre") << "Destino" << "mar del" << "171 Mar del Plata" << "";
        QTest::newRow("fecha de servicio se reescribe") << "Fecha Servicio" << "5/3/2026 7:05" << "05/03/2026 07:05" << "";
        QTest::newRow("fecha de servicio que no es") << "Fecha Servicio" << "mañana" << "" << "";
        QTest::newRow("fecha de venta en rango") << "Fecha Venta" << "5/3/2026 7:05" << "05/03/2026 07:05" << "";
        QTest::newRow("fecha de venta fuera de rango")
            << "Fecha Venta" << "01/01/2100 10:00" << ""
            << "La fecha de venta debe estar entre el 01/01/1900 y el 06/06/2079";
        QTest::newRow("fecha de venta que no es") << "Fecha Venta" << "32/01/2026" << "" << "";
    }
    void lasCeldasQueCorrigeElOperador()
    {
        QFETCH(QString, columna);
        QFETCH(QString, escrito);
        QFETCH(QString, queda);
        QFETCH(QString, mensaje);
        VentanaGuionada w;
        frmBoletosEmbarcados& v = w.v;
        v.Empresas.Agregar("ZOL Zolm");
        v.Empresas.Agregar("RPA Rápido Pampeano");
        v.Paradas.Agregar("101 Retiro");
        v.Paradas.Agregar("171 Mar del Plata");
        const int fila = w.Comun("40000010", "0");
        int col = 0;
        for (int c = 1; c <= v.grdEmbarcados->MaxCols(); ++c)
            if (v.grdEmbarcados->GetText(c, 0) == columna)
                col = c;
        v.Poner(fila, frmBoletosEmbarcados::C(col - 1), escrito);
        if (columna == "Empresa")
            v.ValidarEmpresa(fila);
        else if (columna == "Origen" || columna == "Destino")
            v.ValidarParada(fila, frmBoletosEmbarcados::C(col - 1));
        else if (columna == "Fecha Venta")
            v.ValidarFechaVenta(fila);
        else
            v.ValidarFechaServicio(fila);
        QCOMPARE(v.grdEmbarcados->GetText(col, fila), queda);
        QCOMPARE(Pruebas::TextosMostrados(), mensaje.isEmpty() ? QStringList() : QStringList{mensaje});
        if (queda == "999")
            QCOMPARE(v.grdEmbarcados->Efectivo(col, fila).tinta, QColor(255, 0, 0));
    }

    void unAbonoRepetidoSeBuscaEnTodasLasFilas()
    {
        VentanaGuionada w;
        frmBoletosEmbarcados& v = w.v;
        w.Abono("50001", "4", "101 Retiro", "150 Dolores");
        const int otra = w.Abono("50001", "4", "101 Retiro", "150 Dolores");
        v.Poner(1, C::Empresa, "RPA Rápido Pampeano");
        v.cmbEmpresas->setEditText("ZOL Zolm");
        // The first same-numbered row is another company's: the chosen company's later one is found all the same.
        QVERIFY(v.AbonoRepetido("50001", "4", 99));
        QVERIFY(!v.AbonoRepetido("50001", "4", otra));
        QVERIFY(!v.AbonoRepetido("50001", "5", 99));
    }
};
ZOLM_PRUEBA(PruebaGrabarEmbarcados)

#include "tst_GrabarEmbarcados.moc"
