// The board's search: the 24 arguments taken from the filters, the
// refusals and the range question, what the server's search applies, the
// rows read back by their key and the grid's position across searches.
#include "Pruebas.h"

#include <QHeaderView>
#include <QRadioButton>
#include <QTreeView>
#include <functional>

#include "TableroDePrueba.h"
#include "TextosCortados.h"
#include "Usuario.h"
#include "app/Llamada.h"
#include "platform/Modal.h"
#include "platform/RelojSistema.h"

using Argumentos = QMap<int, QString>;
// The alias is needed because the macro would split QMap<int, QString> at its comma. Declared like
// this, the map can be a QTest data column and be fetched back. Its keys are argument positions
// counted from 1, so {14, "AC"} means index 13 of the list compared.
Q_DECLARE_METATYPE(Argumentos)

namespace {

QString DiaBusqueda(int dias, const char* hora)
{
    return RelojSistema::Hoy().addDays(dias).toString("MM/dd/yyyy") + ' ' + QLatin1String(hora);
}

// The arguments of a search of the board as it opens.
QStringList ArgumentosAlAbrir()
{
    // The positions not filled below stay null, which Qt compares as equal to an empty string.
    // Indexes here run from 0 while the tables of the tests count from 1: a[14] is argument 15,
    // the geographic mark, which opens at "0", and a[21] is argument 22, not the office filter of
    // argument 21.
    QStringList a(24, QString());
    a[0] = "ZOL Zolm Bus";
    // Argument 2 chooses the date that the range applies to: "S" compares the service's Fecha and
    // "B" its Llegada, as the server test below checks.
    a[1] = "S";
    a[2] = DiaBusqueda(0, "00:00");
    a[3] = DiaBusqueda(0, "23:59");
    a[14] = "0";
    a[21] = "RET001";
    return a;
}

// Each text is a code, a blank and a description, and the search argument is expected to be just
// the part before the first blank: "101 Retiro - Terminal de Ómnibus" gives "101". The twelve
// fields change thirteen arguments, because filling them also turns the geographic mark in
// argument 15 from "0" to "1".
void LlenarGeograficos(frmServiciosEnVenta& t)
{
    t.cboRegionOrigen->setEditText("BUE Buenos Aires");
    t.cboRegionDestino->setEditText("MZA Mendoza");
    t.cmbParadaOrigen->setEditText("101 Retiro - Terminal de Ómnibus");
    t.cmbParadaDestino->setEditText("146 Terminal Mendoza");
    t.cmbParadaPasaPor->setEditText("137 Terminal Rosario");
    t.cmbParadaPasaPor2->setEditText("155 Terminal Villa Mercedes");
    t.cmbParadaNoPasaPor->setEditText("125 Terminal Córdoba");
    t.cmbLineas->setEditText("L020 Buenos Aires - Mendoza");
    t.cmbGruposServicios->setEditText("NOCT Nocturnos");
    t.cmbPool->setEditText("PCUY Pool Cuyo");
    t.cmbCalidades->setEditText("CA Cama");
    t.cmbTipoServicio->setEditText("P Público");
}

} // namespace

// The slots ending in _data fill the rows for the slot of the same name, which Qt Test runs once
// per row. Each test opens its own SesionTablero, and the expected values come from literals or
// from SQL on that session's tables.
class PruebaTableroBusqueda : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this before each test and each data row. The recorded messages live outside the
    // test object, so without the clearing one test's messages would be counted among the next
    // one's TextosMostrados.
    void init() { Pruebas::LimpiarGanchos(); }

    void losVeinticuatroArgumentosSalenDeLosFiltros_data()
    {
        QTest::addColumn<PasoTablero>("preparar");
        QTest::addColumn<Argumentos>("cambios");
        QTest::newRow("al abrir") << PasoTablero([](frmServiciosEnVenta&) {}) << Argumentos{};
        QTest::newRow("activos") << PasoTablero([](frmServiciosEnVenta& t) { t.chkActivos->setChecked(true); })
                                 << Argumentos{{14, "AC"}};
        QTest::newRow("activos e inactivos") << PasoTablero([](frmServiciosEnVenta& t) {
            // With the signals blocked, checking a box runs none of the slots connected to it, so
            // both stay checked whatever the board does on a click. In that state the inactive box
            // wins: argument 14 is "IN" and not "AC".
            const QSignalBlocker a(t.chkActivos), b(t.chkInactivos);
            t.chkActivos->setChecked(true);
            t.chkInactivos->setChecked(true);
        }) << Argumentos{{14, "IN"}};
        QTest::newRow("inactivos con vacios de linea") << PasoTablero([](frmServiciosEnVenta& t) {
            // Here the empty-line box takes precedence: argument 16 becomes "1" while argument 14
            // stays empty, without the "IN" that the inactive box gives in the row before.
            const QSignalBlocker a(t.chkInactivos), b(t.chkVaciosDeLinea);
            t.chkInactivos->setChecked(true);
            t.chkVaciosDeLinea->setChecked(true);
        }) << Argumentos{{16, "1"}};
        QTest::newRow("refuerzos") << PasoTablero([](frmServiciosEnVenta& t) { t.chkRefuerzos->setChecked(true); })
                                   << Argumentos{{17, "1"}};
        QTest::newRow("fuera de linea") << PasoTablero([](frmServiciosEnVenta& t) { t.chkFueraLinea->setChecked(true); })
                                        << Argumentos{{19, "1"}};
        QTest::newRow("terminando, un codigo y otras horas") << PasoTablero([](frmServiciosEnVenta& t) {
            t.optTipoFecha[1]->click();
            // The blanks around the code are trimmed before it is sent. The new hour joins the
            // opening date in argument 3 and the new date joins the opening 23:59 in argument 4,
            // so each end of the range is put together from two separate fields.
            t.TE_Sercod->setText("  1001 ");
            t.txtHoraDesde->SetValue("06:15");
            t.TE_fec_hasta->SetFecha(RelojSistema::Hoy().addDays(2));
        }) << Argumentos{{2, "B"}, {3, DiaBusqueda(0, "06:15")}, {4, DiaBusqueda(2, "23:59")}, {5, "1001"}};
        QTest::newRow("geograficos con el panel cerrado") << PasoTablero(LlenarGeograficos)
            << Argumentos{{6, "BUE"}, {7, "MZA"}, {8, "101"}, {9, "146"}, {10, "137"}, {11, "155"}, {12, "125"},
                          {13, "L020"}, {15, "1"}, {18, "PCUY"}, {20, "NOCT"}, {23, "CA"}, {24, "P"}};
        QTest::newRow("geograficos limpiados con Alt+L") << PasoTablero([](frmServiciosEnVenta& t) {
            LlenarGeograficos(t);
            t.AlternarFiltrosGeograficos();
            // The clearing hangs on the key's release, received by one of the geographic combos.
            // The empty map requires argument 15 to be back at "0" as well as the codes to be
            // empty.
            QTest::keyRelease(t.cboRegionOrigen, Qt::Key_L, Qt::AltModifier);
        }) << Argumentos{};
        QTest::newRow("un pool sin el boton marcado") << PasoTablero([](frmServiciosEnVenta& t) {
            const QSignalBlocker b(t.cmbPool);
            t.cmbPool->setEditText("PCUY Pool Cuyo");
        }) << Argumentos{{18, "PCUY"}};
        QTest::newRow("un grupo sin blanco no da codigo") << PasoTablero([](frmServiciosEnVenta& t) {
            t.cmbGruposServicios->setEditText("NOCT");
            t.MarcarFiltroGeografico();
        }) << Argumentos{{15, "1"}};
        QTest::newRow("todas las empresas de una oficina") << PasoTablero([](frmServiciosEnVenta& t) {
            // Choosing all companies empties argument 1. The office goes in argument 21 as its
            // whole text, "RET001 Tráfico Retiro", although just the code was set here; the
            // geographic fields, in contrast, send the bare code. Argument 22 keeps the "RET001"
            // it had on opening.
            t.chkTodasEmpresas->setChecked(true);
            t.cmbAgenciasTrafico->setFocus();
            t.cmbAgenciasTrafico->setEditText("RET001");
        }) << Argumentos{{1, ""}, {21, "RET001 Tráfico Retiro"}};
    }
    void losVeinticuatroArgumentosSalenDeLosFiltros()
    {
        QFETCH(PasoTablero, preparar);
        QFETCH(Argumentos, cambios);
        SesionTablero s;
        auto t = s.TableroVisible();
        preparar(*t);
        QStringList esperados = ArgumentosAlAbrir();
        for (auto it = cambios.cbegin(); it != cambios.cend(); ++it)
            esperados[it.key() - 1] = it.value();
        QCOMPARE(t->ArgumentosBusqueda(), esperados);
    }

    void lasNegativasYLaPreguntaDelRango_data()
    {
        QTest::addColumn<PasoTablero>("preparar");
        QTest::addColumn<int>("respuesta");
        QTest::addColumn<QStringList>("mensajes");
        QTest::addColumn<bool>("busca");
        // Builds the step that sets both ends of the range, with the dates as offsets from today.
        // It captures by copy because the steps run after this function has returned; the copied
        // char pointers stay valid since they point to string literals.
        const auto dias = [](int desde, const char* hDesde, int hasta, const char* hHasta) {
            return [=](frmServiciosEnVenta& t) {
                t.Te_fec_desde->SetFecha(RelojSistema::Hoy().addDays(desde));
                t.txtHoraDesde->SetValue(hDesde);
                t.TE_fec_hasta->SetFecha(RelojSistema::Hoy().addDays(hasta));
                t.txtHoraHasta->SetValue(hHasta);
            };
        };
        // Days are counted by calendar date with both ends included: today to today + 3 gives 4,
        // while today + 2 gives 3 and asks nothing. The text is compared exactly, down to the line
        // breaks and the blank at its end.
        const QString pregunta = "Seleccionó un rango de 4 días.\r\nSe recomienda no ingresar un rango mayor a 3 días para "
                                 "evitar demoras.\r\n¿Desea continuar con la operación? ";
        QTest::newRow("sin fecha desde, aun con codigo") << PasoTablero([](frmServiciosEnVenta& t) {
            t.TE_Sercod->setText("1001");
            t.Te_fec_desde->SetFecha(QDate());
        }) << 0 << QStringList{"No ingresó una fecha correcta"} << false;
        QTest::newRow("nada marcado ni codigo") << PasoTablero([](frmServiciosEnVenta& t) { t.chkTodos->setChecked(false); })
            << 0 << QStringList{"Tiene que seleccionar: Todos, Activos, Inactivos, un Servicio o Vacíos de Línea "} << false;
        QTest::newRow("un codigo alcanza") << PasoTablero([](frmServiciosEnVenta& t) {
            t.chkTodos->setChecked(false);
            t.TE_Sercod->setText("1001");
        }) << 0 << QStringList{} << true;
        QTest::newRow("todas las empresas y todas las oficinas") << PasoTablero([](frmServiciosEnVenta& t) {
            t.chkTodasEmpresas->setChecked(true);
        }) << 0 << QStringList{"No pueden seleccionarse todas las empresas sin filtro de Oficinas de Trafico"} << false;
        QTest::newRow("todas las empresas de una oficina") << PasoTablero([](frmServiciosEnVenta& t) {
            t.chkTodasEmpresas->setChecked(true);
            t.cmbAgenciasTrafico->setFocus();
            t.cmbAgenciasTrafico->setEditText("RET001");
        }) << 0 << QStringList{} << true;
        QTest::newRow("horas al reves el mismo dia") << PasoTablero(dias(0, "23:59", 0, "00:00")) << 0
                                                     << QStringList{"El rango fecha desde-hasta está mal definido."} << false;
        QTest::newRow("el mismo minuto") << PasoTablero(dias(0, "00:00", 0, "00:00")) << 0 << QStringList{} << true;
        QTest::newRow("tres dias sin pregunta") << PasoTablero(dias(0, "00:00", 2, "23:59")) << 0 << QStringList{} << true;
        QTest::newRow("cuatro dias, no") << PasoTablero(dias(0, "00:00", 3, "23:59")) << int(vb::vbNo)
                                         << QStringList{pregunta} << false;
        // From 23:00 today to 00:30 three days later there are 49 and a half hours, little more
        // than two days, yet the range touches four dates and the question comes up all the same.
        QTest::newRow("cuatro dias aunque las horas no lleguen, si") << PasoTablero(dias(0, "23:00", 3, "00:30"))
                                                                      << int(vb::vbYes) << QStringList{pregunta} << true;
    }
    void lasNegativasYLaPreguntaDelRango()
    {
        QFETCH(PasoTablero, preparar);
        QFETCH(int, respuesta);
        QFETCH(QStringList, mensajes);
        QFETCH(bool, busca);
        SesionTablero s;
        auto t = s.TableroVisible();
        preparar(*t);
        // Cleared after the preparation, so that the messages compared below come from
        // BuscarServicios alone, and before the answer is scripted. Just the rows that expect the
        // question script one; a respuesta of 0 stands for none.
        Pruebas::LimpiarGanchos();
        if (respuesta)
            Plataforma::GanchoMensajes::Responder(respuesta);
        t->BuscarServicios();
        QCOMPARE(Pruebas::TextosMostrados(), mensajes);
        // A search that runs leaves its key in ConexionBusqueda and a newly opened board has none,
        // so an empty key proves that the refusal or the No stopped the search.
        QCOMPARE(!t->ConexionBusqueda.isEmpty(), busca);
        if (respuesta) {
            const auto& caja = Plataforma::GanchoMensajes::Mostrados().first();
            QCOMPARE(caja.titulo, QString("Búsqueda de Servicios en Venta"));
            QCOMPARE(caja.botones, int(vb::vbYesNo));
            QCOMPARE(caja.icono, int(vb::vbQuestion));
        } else if (!mensajes.isEmpty()) {
            QCOMPARE(Plataforma::GanchoMensajes::Mostrados().first().titulo, QString("Atención"));
        }
        if (mensajes.value(0).startsWith("El rango"))
            QCOMPARE(QApplication::focusWidget(), t->Te_fec_desde);
    }

    // The board searches again by itself when a diagram closes: the long range
    // the user agreed to is not asked about again, a range he changed is, and
    // his own "Buscar" always asks.
    void laBusquedaDelTableroNoRepreguntaElRangoAceptado()
    {
        SesionTablero s;
        auto t = s.TableroVisible();
        t->Te_fec_desde->SetFecha(RelojSistema::Hoy());
        t->TE_fec_hasta->SetFecha(RelojSistema::Hoy().addDays(3));
        Pruebas::LimpiarGanchos();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        int diagramas = 0;
        // Scripts the diagram window to close by its close box when it is shown. It has to be
        // called before each DiagramaServicios, because the window is modal and nothing here could
        // close it afterwards. The counter shows that the script ran; a QVERIFY that fails inside
        // the lambda leaves the lambda and not the test.
        const auto cerrarDiagrama = [&diagramas] {
            Plataforma::GanchoModal::Guionar("frmGrillaServicios", [&diagramas](QWidget* w) {
                ++diagramas;
                QVERIFY(Usuario::CajaDeCierre(w));
            });
        };
        QVERIFY(Usuario::Pulsar(t->B_Buscar));
        QCOMPARE(Pruebas::TextosMostrados().size(), 1);
        // A search that runs takes a new key, and this copy tells the cases apart below: a changed
        // key with the message count still at 1 means that the board searched without asking,
        // while an unchanged key means that it did not search.
        const QString primera = t->ConexionBusqueda;
        QVERIFY(!primera.isEmpty());

        cerrarDiagrama();
        t->DiagramaServicios();
        QCOMPARE(diagramas, 1);
        QCOMPARE(Pruebas::TextosMostrados().size(), 1);
        QVERIFY(t->ConexionBusqueda != primera);

        QVERIFY(Usuario::Pulsar(t->B_Buscar));
        QCOMPARE(Pruebas::TextosMostrados().size(), 2);

        // One day more, not searched yet: the board's own search asks, and No keeps the last list.
        t->TE_fec_hasta->SetFecha(RelojSistema::Hoy().addDays(4));
        Plataforma::GanchoMensajes::Responder(vb::vbNo);
        const QString antes = t->ConexionBusqueda;
        cerrarDiagrama();
        t->DiagramaServicios();
        QCOMPARE(diagramas, 2);
        QCOMPARE(Pruebas::TextosMostrados().size(), 3);
        QVERIFY(Pruebas::TextosMostrados().last().startsWith("Seleccionó un rango de 5 días."));
        QCOMPARE(t->ConexionBusqueda, antes);
    }

    void laBusquedaTraeLosServiciosDeLaDemoPorSuClave()
    {
        SesionTablero s;
        auto t = s.TableroVisible();
        t->BuscarServicios();
        const QString hoy = RelojSistema::Hoy().toString("yyyy-MM-dd");
        const int esperados = s.Valor("SELECT count(*) FROM Servicios WHERE Empresa = 'ZOL' AND date(Fecha) = '" + hoy + "'").toInt();
        QVERIFY(esperados > 20);
        QCOMPARE(t->dxDBGrid1->CantidadFilas(), esperados);
        QCOMPARE(t->dxDBGrid1->TextoPie("Codigo"), QString("%1 Servicios").arg(esperados));
        QCOMPARE(t->dxDBGrid1->Valor(0, "HD_Conexion"), std::optional<QString>(t->ConexionBusqueda));
        QCOMPARE(s.Valor("SELECT count(*) FROM ServiciosGrillaTmp WHERE Conexion = " + t->ConexionBusqueda).toInt(), esperados);
        for (int f = 0; f < esperados; ++f) {
            QCOMPARE(t->dxDBGrid1->Valor(f, "HD_Empresa").value(), QString("ZOL"));
            QCOMPARE(t->dxDBGrid1->Valor(f, "Fecha").value(), RelojSistema::Hoy().toString("dd/MM/yyyy"));
        }
        QVERIFY(!t->dxDBGrid1->ColumnaVisible("HD_Empresa"));
        QVERIFY(Pruebas::TextosMostrados().isEmpty());

        // All companies of a head office: its own services and its branches'.
        t->chkTodasEmpresas->setChecked(true);
        t->cmbAgenciasTrafico->setFocus();
        t->cmbAgenciasTrafico->setEditText("BBL001");
        t->BuscarServicios();
        // Counts the services whose traffic office is BBL001 or has it as its AgenciaCabecera,
        // with no company condition. The company column, hidden while one company was searched,
        // must now show, and "RPA" in the first row proves that rows outside ZOL came back.
        const int deBahia = s.Valor("SELECT count(*) FROM Servicios s JOIN Agencias a ON a.Agencia = s.AgenciaTrafico "
                                    "WHERE date(s.Fecha) = '" + hoy + "' AND (a.Agencia = 'BBL001' OR a.AgenciaCabecera = 'BBL001')")
                                .toInt();
        QVERIFY(deBahia > 0);
        QCOMPARE(t->dxDBGrid1->CantidadFilas(), deBahia);
        QVERIFY(t->dxDBGrid1->ColumnaVisible("HD_Empresa"));
        QCOMPARE(t->dxDBGrid1->Valor(0, "HD_Empresa").value(), QString("RPA"));
    }

    // The condition is the SQL that should select the same services, with s as the services table.
    // "1" means that the argument must change nothing, and "B" is no SQL but a marker telling the
    // test to compare the arrival instead of the service date.
    void elServidorAplicaCadaFiltro_data()
    {
        QTest::addColumn<Argumentos>("cambios");
        QTest::addColumn<QString>("condicion");
        QTest::newRow("activos") << Argumentos{{14, "AC"}} << "s.Estado = 'AC'";
        QTest::newRow("vacios de linea") << Argumentos{{16, "1"}} << "s.Estado = 'VL'";
        QTest::newRow("fuera de linea con los eliminados") << Argumentos{{19, "1"}} << "s.Estado IN ('FL', 'SE')";
        QTest::newRow("refuerzos") << Argumentos{{17, "1"}} << "s.Refuerzo = 1";
        QTest::newRow("un codigo") << Argumentos{{5, "1001"}} << "s.Servicio = '1001'";
        // The line needs the geographic mark: with argument 15 at "0" the server ignores "L010"
        // and the count is that of the unfiltered range; the next row turns the filter on. The
        // pool, two rows down, filters without the mark.
        QTest::newRow("la linea sin la marca no cuenta") << Argumentos{{13, "L010"}} << "1";
        QTest::newRow("la linea con la marca") << Argumentos{{13, "L010"}, {15, "1"}} << "s.Linea = 'L010'";
        QTest::newRow("el pool sin la marca") << Argumentos{{18, "PCUY"}} << "s.Pool = 'PCUY'";
        QTest::newRow("parada de origen")
            << Argumentos{{8, "101"}, {15, "1"}}
            << "(SELECT Parada FROM RecorridosParadas WHERE Recorrido = s.Recorrido ORDER BY Orden LIMIT 1) = 101";
        QTest::newRow("pasa por y no pasa por")
            << Argumentos{{10, "137"}, {12, "125"}, {15, "1"}}
            << "EXISTS (SELECT 1 FROM RecorridosParadas WHERE Recorrido = s.Recorrido AND Parada = 137) AND NOT EXISTS "
               "(SELECT 1 FROM RecorridosParadas WHERE Recorrido = s.Recorrido AND Parada = 125)";
        // A route's origin is its stop with the lowest Orden and its destination the one with the
        // highest, hence the ascending and descending LIMIT 1 in these conditions. The server gets
        // the code "MZA" while the stops hold the name "Mendoza", so it has to match one to the
        // other.
        QTest::newRow("provincia de destino")
            << Argumentos{{7, "MZA"}, {15, "1"}}
            << "(SELECT p.Provincia FROM RecorridosParadas rp JOIN Paradas p ON p.Parada = rp.Parada WHERE rp.Recorrido = "
               "s.Recorrido ORDER BY rp.Orden DESC LIMIT 1) = 'Mendoza'";
        QTest::newRow("grupo, calidad y tipo") << Argumentos{{20, "NOCT"}, {23, "CS"}, {24, "P"}, {15, "1"}}
                                               << "s.Grupo = 'NOCT' AND s.Calidad = 'CS' AND s.TipoServicio = 'P'";
        QTest::newRow("por la llegada") << Argumentos{{2, "B"}} << "B";
        QTest::newRow("una oficina con las que dependen de ella, de todas las empresas")
            << Argumentos{{1, ""}, {21, "RET001 Tráfico Retiro"}}
            << "(s.AgenciaTrafico = 'RET001' OR s.AgenciaTrafico IN (SELECT Agencia FROM Agencias WHERE AgenciaCabecera = 'RET001'))";
    }
    void elServidorAplicaCadaFiltro()
    {
        QFETCH(Argumentos, cambios);
        QFETCH(QString, condicion);
        SesionTablero s;
        QStringList argumentos = ArgumentosAlAbrir();
        // The server is called without the board, so no range question arises, and over seven
        // dates, today to today + 6, to give the narrow filters something to find. The check for
        // more than 0 below fails a row without services, since 0 equal to 0 would prove nothing.
        argumentos[3] = DiaBusqueda(6, "23:59");
        for (auto it = cambios.cbegin(); it != cambios.cend(); ++it)
            argumentos[it.key() - 1] = it.value();
        Llamada llamada("Servicios_Grilla_TmpGrabar12");
        for (const QString& a : argumentos)
            llamada.Texto(a);
        QVERIFY(s.app.ConsultarSQL(llamada));
        const QString clave = s.app.Campo("Conexion");
        const QString desde = RelojSistema::Hoy().toString("yyyy-MM-dd"), hasta = RelojSistema::Hoy().addDays(6).toString("yyyy-MM-dd");
        const QString fecha = condicion == "B" ? "s.Llegada" : "s.Fecha";
        QString sql = "SELECT count(*) FROM Servicios s WHERE " + fecha + " BETWEEN '" + desde + " 00:00:00' AND '" + hasta
                      + " 23:59:00' AND " + (condicion == "B" ? QString("1") : condicion);
        if (!argumentos[0].isEmpty())
            sql += " AND s.Empresa = 'ZOL'";
        const int esperados = s.Valor(sql).toInt();
        QVERIFY2(esperados > 0, qPrintable(sql));
        QCOMPARE(s.Valor("SELECT count(*) FROM ServiciosGrillaTmp WHERE Conexion = " + clave).toInt(), esperados);
    }

    void lasClavesDeMasDeUnDiaSeBorranYLasOtrasQuedan()
    {
        SesionTablero s;
        // One key is an hour older than a day and the other an hour younger, so the limit is
        // tested from both sides. The old key has two rows in ServiciosGrillaTmp, which must go
        // with it; the other's row must outlive both searches.
        s.Sql("INSERT INTO ServiciosGrillaBusquedas (Conexion, Alta) VALUES (900001, datetime(" + Pruebas::AhoraSql() + ", '-25 hours')), "
              "(900002, datetime(" + Pruebas::AhoraSql() + ", '-23 hours'));"
              "INSERT INTO ServiciosGrillaTmp VALUES (900001, 1), (900001, 2), (900002, 3);");
        auto t = s.TableroVisible();
        t->BuscarServicios();
        const QString primera = t->ConexionBusqueda;
        t->BuscarServicios();
        QVERIFY(t->ConexionBusqueda != primera);
        QCOMPARE(s.Valor("SELECT group_concat(DISTINCT Conexion) FROM ServiciosGrillaTmp WHERE Conexion IN (900001, 900002)"), QString("900002"));
        QVERIFY(s.Valor("SELECT count(*) FROM ServiciosGrillaTmp WHERE Conexion = " + primera).toInt() > 0);
    }

    void unaNuevaBusquedaVuelveALaMismaFila()
    {
        SesionTablero s;
        auto t = s.TableroVisible();
        t->BuscarServicios();
        // Row numbers start at 0, so this is the eighth row and the test needs at least eight
        // services today. The board keeps the index in its own IndiceFilaEnfocada too. After
        // searching again both the index and the service code are compared, so the same position
        // with another service would fail.
        t->dxDBGrid1->EnfocarFilaDatos(7);
        QCOMPARE(t->IndiceFilaEnfocada, 7);
        const QString codigo = t->dxDBGrid1->ValorEnfocado("Codigo").value();
        t->BuscarServicios();
        QCOMPARE(t->dxDBGrid1->ValorEnfocado("Codigo").value(), codigo);
        QCOMPARE(t->dxDBGrid1->IndiceFilaEnfocada(), 7);
        // Searching again where fewer rows come back shows what it can, without a message.
        t->TE_Sercod->setText("1001");
        t->BuscarServicios();
        QCOMPARE(t->dxDBGrid1->CantidadFilas(), 1);
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
    }

    // The footer's count and sums are read whole under their columns, for a
    // day's few services and for eight days' many (sums of five figures).
    void elPieSeLeeEntero_data()
    {
        QTest::addColumn<int>("diasDespues");
        QTest::newRow("un dia") << 0;
        QTest::newRow("ocho dias") << 7;
    }
    void elPieSeLeeEntero()
    {
        QFETCH(int, diasDespues);
        SesionTablero s;
        auto t = s.TableroVisible();
        const QDate desde = RelojSistema::Hoy().addDays(-2);
        QVERIFY(TeclearFecha(t->Te_fec_desde, desde));
        QVERIFY(TeclearFecha(t->TE_fec_hasta, desde.addDays(diasDespues)));
        Pruebas::LimpiarGanchos();
        // The range covers diasDespues + 1 dates, so the question comes from 3 on. With 7 it is
        // eight days, and without a Yes the search would not run.
        if (diasDespues >= 3)
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(t->B_Buscar));
        QTRY_VERIFY(t->dxDBGrid1->CantidadFilas() > 0);
        const QString filas = QString::number(t->dxDBGrid1->CantidadFilas());
        QCOMPARE(t->dxDBGrid1->TextoPie("Codigo"), filas + " Servicios");
        if (diasDespues > 0)
            QVERIFY2(t->dxDBGrid1->TextoPie("Tot").size() >= 5,
                     "la demo no tiene en ocho días servicios que sumen cinco cifras de pasajes");
        QHeaderView* cabecera = t->dxDBGrid1->Cabecera();
        const QFontMetrics medida = t->dxDBGrid1->fontMetrics();
        for (const QString campo : {"Codigo", "Tot", "Lib"}) {
            const QString pie = t->dxDBGrid1->TextoPie(campo);
            const int columna = t->dxDBGrid1->ColumnaDeCampo(campo);
            QVERIFY2(!pie.isEmpty() && columna >= 0, qPrintable(campo));
            // The text and the cell's inner margins inside the column shown.
            QTRY_VERIFY2(cabecera->sectionSize(columna) >= medida.horizontalAdvance(pie) + 8,
                         qPrintable(QString("%1: \"%2\" en %3 px").arg(campo, pie).arg(cabecera->sectionSize(columna))));
        }
    }

    // On the board at its size the cells are read whole: the states with
    // their descriptions ("Vacio de línea", "Servicio FL Eliminado"), the
    // notified platform and the long ends of an off-line run, though the
    // grid scrolls sideways.
    void lasCeldasSeLeenEnteras()
    {
        SesionTablero s;
        const QString dia = Pruebas::HoySql(2);
        // Takes the first three ZOL services of that day that have a route. Their number is
        // checked before the updates, because ids[2] would be out of range with fewer.
        const QStringList ids = s.Valor("SELECT group_concat(ServicioId) FROM (SELECT ServicioId FROM Servicios "
                                        "WHERE Empresa = 'ZOL' AND Recorrido IS NOT NULL AND date(Fecha) = " + dia +
                                        " ORDER BY Fecha LIMIT 3)").split(',');
        QCOMPARE(ids.size(), 3);
        s.Sql("UPDATE Servicios SET Estado = 'VL', Notificado = 1 WHERE ServicioId = " + ids[0]);
        s.Sql("UPDATE Servicios SET Estado = 'FL', Recorrido = NULL, FueraLineaOrigen = 'Terminal de Ómnibus de Retiro', "
              "FueraLineaDestino = 'Termas de Río Hondo - Terminal' WHERE ServicioId = " + ids[1]);
        s.Sql("UPDATE Servicios SET Estado = 'SE', Notificado = 1 WHERE ServicioId = " + ids[2]);
        auto t = s.TableroVisible();
        QVERIFY(TeclearFecha(t->Te_fec_desde, RelojSistema::Hoy().addDays(2)));
        QVERIFY(TeclearFecha(t->TE_fec_hasta, RelojSistema::Hoy().addDays(2)));
        QVERIFY(Usuario::Pulsar(t->B_Buscar));
        QTRY_VERIFY(t->dxDBGrid1->CantidadFilas() >= 3);
        QCoreApplication::processEvents();
        const QStringList pintados = TextosCortados::PintadosAlRecorrer(t->dxDBGrid1->Vista());
        for (const char* texto : {"Vacio de línea", "Fuera de línea", "Plataforma Notificada", "Servicio FL Eliminado",
                                  "Terminal de Ómnibus de Retiro", "Termas de Río Hondo - Terminal"})
            QVERIFY2(pintados.contains(QString::fromUtf8(texto)), qPrintable(pintados.join("|")));
        QStringList cortados;
        // Qt ends a text it had to shorten with the ellipsis character, U+2026, so a painted text
        // ending in it was cut. Joining the list and comparing it with an empty string makes a
        // failure print the cut texts.
        for (const QString& texto : pintados)
            if (texto.endsWith(QChar(0x2026)))
                cortados << texto;
        QCOMPARE(cortados.join(" | "), QString());
    }

    void elBotonDeFiltrosMarcaLosGeograficos()
    {
        SesionTablero s;
        auto t = s.TableroVisible();
        QVERIFY(!t->FiltroGeograficoMarcado());
        t->cmbParadaPasaPor->setEditText("   ");
        QVERIFY(!t->FiltroGeograficoMarcado());
        t->cmbParadaPasaPor->setEditText("zzz no es parada");
        QVERIFY(t->FiltroGeograficoMarcado());
        QCOMPARE(t->cmdFiltrosGeograficos->palette().color(QPalette::ButtonText), QColor(Qt::red));
        // Company, office, dates and the code never mark it.
        t->LimpiarFiltrosGeograficos();
        // The clearing has to come before this, or the text left in the stop field would still
        // mark the button. The panel must end hidden: filling and clearing its fields does not
        // open it.
        t->TE_Sercod->setText("1001");
        t->chkTodasEmpresas->setChecked(true);
        QVERIFY(!t->FiltroGeograficoMarcado());
        QVERIFY(t->picFiltrosGeograficos->isHidden());
    }
};
ZOLM_PRUEBA(PruebaTableroBusqueda)
#include "tst_TableroBusqueda.moc"
