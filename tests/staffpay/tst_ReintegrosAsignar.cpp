// The assignment of a service's crew reimbursements against a fresh demo
// database, on the shown window: the load of a demo service's crew, the
// selection rules and their copy to the other grids, a voucher saved as the
// window shows it, the values a user types (saved, read back and shown
// again; the largest a field takes and one more), the calculated values
// kept beside a hand change, the save's parts past 1500 characters, the
// compensation against what is pending (and the server's refusal when
// another user settled it meanwhile), a refusal of a later person that
// leaves the window with the user's work, and the vouchers saved.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTest>

#include "AplicacionEnServidor.h"
#include "CasosDeVales.h"
#include "Pruebas.h"
#include "RechazoServidor.h"
#include "Usuario.h"
#include "platform/Mensajes.h"
#include "platform/fpCurrency.h"
#include "platform/fpLongInteger.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "staffpay/reimbursements/frmReintegrosAsignar.h"
#include "staffpay/vouchers/frmReintegrosConsulta.h"

// Drives the window that gives a service's crew their expense vouchers and compares its three
// panels with the rows stored. Some tests load a service of the demo through BuscarServicio and
// Abrir; others fill the grids by hand through SinCarga, Fila and Preparar, in that order, when
// exact dates and prices are needed. Panel and Vale write the shown and the stored voucher in the
// same layout, so that one comparison covers them. Panels, employee numbers and saves share one
// order: driver 1, driver 2, attendant. Answers and simulated server refusals are set before the
// press on cmdAceptar that uses them.
class PruebaReintegrosAsignar : public QObject {
    Q_OBJECT

    struct Base : AplicacionEnServidor {
        Base()
        {
            // The session's company and user are set before any window is opened; the user ends up
            // in AltaUsuario of the vouchers, where Panel expects "SUPERV".
            app.Empresa = QStringLiteral("ZOL");
            app.Usuario = QStringLiteral("SUPERV");
        }
        QString Valor(const QString& sql) const { return servidor.ConsultarSql(sql); }
        // A query that returns no row counts as 0, because toInt gives 0 for an empty text.
        int Cuenta(const QString& sql) const { return Valor(sql).toInt(); }
    };

    // A demo service of Zolm Bus with two drivers and an attendant and no vouchers yet.
    struct Servicio {
        // Kept as text because they are only put into queries and window fields.
        QString id, codigo;
        QDateTime salida;
        // Driver 1, driver 2 and the attendant, so the index of a person here is also the index of
        // his panel.
        QString legajos[3];
    };
    static Servicio BuscarServicio(const Base& b)
    {
        Servicio s;
        // The last condition leaves out services where somebody else works one of the legs, so the
        // people of the three panels are the whole crew. A template is required because
        // cargaElServicioDeLaDemo compares its quantities. Ordering by date with a limit of one
        // makes the choice repeatable. When nothing matches, the id is empty, and tests that
        // depend on it check for that.
        s.id = b.Valor(QStringLiteral(
            "SELECT ServicioId FROM Servicios WHERE Empresa = 'ZOL' AND Estado = 'AC' AND Chofer1 IS NOT NULL AND Chofer2 IS NOT NULL"
            " AND Azafata IS NOT NULL AND Reintegros IN ('', 'P') AND PlantillaReintegros <> '' AND Recorrido IS NOT NULL"
            " AND NOT EXISTS (SELECT 1 FROM ServiciosTramosPersonal t WHERE t.ServicioId = Servicios.ServicioId"
            "                  AND t.Legajo NOT IN (Chofer1, Chofer2, Azafata))"
            " ORDER BY Fecha LIMIT 1"));
        // Reads one column of the chosen service. The argument may also be an expression, as with
        // the strftime call below.
        const auto campo = [&](const char* c) {
            return b.Valor(QStringLiteral("SELECT %1 FROM Servicios WHERE ServicioId = %2").arg(QLatin1String(c), s.id));
        };
        s.codigo = campo("Servicio");
        // SQLite formats the departure to the minute, so the text fits the pattern given to
        // fromString.
        s.salida = QDateTime::fromString(campo("strftime('%Y-%m-%d %H:%M', Fecha)"), QStringLiteral("yyyy-MM-dd HH:mm"));
        s.legajos[0] = campo("Chofer1");
        s.legajos[1] = campo("Chofer2");
        s.legajos[2] = campo("Azafata");
        return s;
    }
    // Stands in for the caller of the window: the fields are filled first and Cargar is run last,
    // since it loads the crew from them. valesAnteriores is passed on to the window and is true
    // only in unRechazoDejaLaVentanaConLoEscrito.
    static std::unique_ptr<frmReintegrosAsignar> Abrir(const Servicio& s, bool valesAnteriores = false)
    {
        auto w = std::make_unique<frmReintegrosAsignar>();
        w->ServicioEmpresa = QStringLiteral("ZOL");
        w->ServicioCodigo = s.codigo;
        w->ServicioFecha = s.salida;
        w->EmpresaC1 = w->EmpresaC2 = w->EmpresaAz = QStringLiteral("ZOL");
        w->LegajoC1 = s.legajos[0];
        w->LegajoC2 = s.legajos[1];
        w->LegajoAz = s.legajos[2];
        w->HayValesAnteriores = valesAnteriores;
        w->Cargar();
        return w;
    }

    // A window without load whose grids are filled by hand, with the design procedure's headers.
    static const QStringList& Cabeceras()
    {
        // The order has to match the values that Seccion returns, 24 in both, because Fila writes
        // them by position. A column added to one list needs its place in the other.
        static const QStringList c = {"Sel", "IR", "FR", "Serv.", "Emp.", "Fecha", "Hora", "Desde", "Hasta", "FechaD", "HoraD",
                                      "FechaH", "HoraH", "HorasF", "Reintegros", " ", "Plantilla", "PDescripcion",
                                      "PDesayunoCant", "PAlmuerzoCant", "PMeriendaCant", "PCenaCant", "PCamaCant", "PMontoFijo"};
        return c;
    }
    // Appends a row at the end. Columns and rows of the grid count from 1 while the list counts
    // from 0, hence the c + 1; row 0 is the header.
    static void Fila(vaSpread* g, const QStringList& valores)
    {
        g->SetMaxRows(g->MaxRows() + 1);
        for (int c = 0; c < valores.size(); ++c)
            g->SetText(c + 1, g->MaxRows(), valores.at(c));
    }
    // Sel, Serv., Fecha, Hora, departure date/time, arrival date/time, template code.
    static QStringList Seccion(const char* sel, const char* serv, const char* fecha, const char* hora, const char* fd,
                               const char* hd, const char* fh, const char* hh, const char* plantilla = "")
    {
        // The parameters are the cells that matter to the tests; the rest are fixed. IR and FR
        // start at "0", so marks seen later were set by the window. The template quantities are
        // one breakfast, one lunch, no snack, one dinner and no bed, with a fixed amount of 500.
        return {sel, "0", "0", serv, "ZOL", fecha, hora, "Retiro", "Mar del Plata", fd, hd, fh, hh, " ", "", "", plantilla,
                "", "1", "1", "0", "1", "0", "500.00"};
    }
    static std::unique_ptr<frmReintegrosAsignar> SinCarga()
    {
        auto w = std::make_unique<frmReintegrosAsignar>();
        w->TipoOperacion = 1;
        w->ServicioEmpresa = QStringLiteral("ZOL");
        w->EmpresaC1 = w->EmpresaC2 = w->EmpresaAz = QStringLiteral("ZOL");
        w->LegajoC1 = QStringLiteral("1067");
        w->LegajoC2 = QStringLiteral("1069");
        w->LegajoAz = QStringLiteral("1117");
        w->Item = QStringLiteral("3");
        // Called with no service date and with TipoOperacion 1, which leaves the grids for the
        // test to fill. The headers are written afterwards, so that they are in place when
        // Preparar looks up the columns.
        w->Cargar();
        for (auto& p : w->Paneles) {
            p.grdServicios->SetMaxCols(int(Cabeceras().size()));
            for (int c = 0; c < Cabeceras().size(); ++c)
                p.grdServicios->SetText(c + 1, 0, Cabeceras().at(c));
        }
        return w;
    }
    static void Preparar(frmReintegrosAsignar& w)
    {
        // Finds the column numbers kept in Col from the headers, so it has to follow SinCarga.
        // Before this call a test cannot use Col to aim a click or read a cell.
        w.BuscarColumnas();
        ParametrosGastos p;
        // A pair of hours for each meal, in the order breakfast, lunch, snack, dinner. With these,
        // a trip that leaves at 13:00 is past the 12:30 of lunch and earns no lunch that day, but
        // still earns the snack and the dinner.
        p.Limites = {ParametrosGastos::LimitesComida{QTime(8, 0), QTime(9, 0)}, {QTime(12, 30), QTime(13, 30)},
                     {QTime(17, 0), QTime(18, 0)}, {QTime(21, 0), QTime(22, 0)}};
        // The wait between two sections decides the bed: 3000 from 2 hours, 6000 from 8 and 12000
        // from 16. The brackets touch at 8 and 16, as in the parameters editor.
        p.CamaDesde1 = 2, p.CamaHasta1 = 8, p.CamaValor1 = Importe::DeUnidades(3000);
        p.CamaDesde2 = 8, p.CamaHasta2 = 16, p.CamaValor2 = Importe::DeUnidades(6000);
        p.CamaDesde3 = 16, p.CamaValor3 = Importe::DeUnidades(12000);
        w.Parametros = p;
        for (auto& panel : w.Paneles) {
            // Prices are set by hand because nothing was loaded. They are round and easy to add,
            // so expected totals can be worked out on paper.
            panel.Uni[frmReintegrosAsignar::Desayuno]->SetValue(QStringLiteral("1500"));
            panel.Uni[frmReintegrosAsignar::Almuerzo]->SetValue(QStringLiteral("4500"));
            panel.Uni[frmReintegrosAsignar::Merienda]->SetValue(QStringLiteral("1500"));
            panel.Uni[frmReintegrosAsignar::Cena]->SetValue(QStringLiteral("4500"));
            panel.Uni[frmReintegrosAsignar::Cama]->SetValue(QStringLiteral("8000"));
            // The window names a person in its messages by this label, so validaciones can expect
            // 'Persona' in them.
            panel.lblInfo->setText(QStringLiteral("Persona"));
        }
        w.optModoCalculoHorario->setChecked(true);
    }

    // A panel's field as the user types into it: a click, the keys, Tab.
    static bool Teclear(QLineEdit* campo, const QString& texto) { return Usuario::Completar(campo, texto); }

    // The columns of a voucher as a text, for comparing what is stored with what was shown.
    static QString Vale(const Base& b, const QString& donde)
    {
        // The condition has to pick out a single voucher. The columns follow the order in which
        // Panel adds its values, so a column added here has to be added there in the same place,
        // or the comparisons fail for a good voucher.
        return b.Valor(QStringLiteral("SELECT printf('%s %s %d %d %.2f %d %.2f %d %.2f %d %.2f %d %.2f %s %.2f %s %d %.2f %.2f "
                                      "%.2f %.2f %.2f %.2f %s %s %s', EmpresaLegajo, Legajo, ItemParametro, DesayunoCant, DesayunoImp, "
                                      "AlmuerzoCant, AlmuerzoImp, MeriendaCant, MeriendaImp, CenaCant, CenaImp, CamaCant, CamaImp, "
                                      "OtrosDesc, OtrosImp, CobraServicio, ServicioCant, ServicioUni, ServicioImp, MontoFijoPlantilla, "
                                      "TotalAutorizado, TotalNoAutorizado, Total, ModoCalculo, Estado, AltaUsuario) FROM PersonalReintegros "
                                      "WHERE ") + donde);
    }
    // The same of a panel as the window shows it.
    static QString Panel(const frmReintegrosAsignar& w, int i, const QString& empresa, const QString& legajo)
    {
        const auto& p = w.Paneles[i];
        // SQLite's printf writes no thousands separators, so the commas of the shown amount are
        // removed: "1,500.00" becomes "1500.00".
        const auto m = [](const fpCurrency* f) { return f->Monto().Mostrado(2, false).remove(u','); };
        QStringList v{empresa, legajo, w.Item};
        // Quantity and amount for breakfast, lunch, snack, dinner and bed, the same sequence as
        // the columns in Vale.
        for (int k = 0; k < frmReintegrosAsignar::kItems; ++k)
            v << QString::number(p.Cant[k]->Valor()) << m(p.Imp[k]);
        // An empty description is still added, and join then leaves two blanks in a row, just as
        // the empty %s does in the stored text. "E" and "SUPERV" are what a voucher just saved by
        // this session must hold.
        v << p.fpOtrosDesc->text() << m(p.fpOtrosImp) << (p.chkCobraServicio->isChecked() ? "1" : "0")
          << QString::number(p.fpServicioCant->Valor()) << m(p.fpServicioUni) << m(p.fpServicioImp) << m(p.fpMontoFijoPlantilla)
          << m(p.fpTotalAutorizado) << m(p.fpTotalNoAutorizado) << m(p.fpTotal)
          << (w.optModoCalculoServ->isChecked() ? "S" : "H") << "E" << "SUPERV";
        return v.join(u' ');
    }

private slots:
    void cargaElServicioDeLaDemo()
    {
        Base b;
        const Servicio s = BuscarServicio(b);
        QVERIFY(!s.id.isEmpty());
        auto w = Abrir(s);
        // The parameters in force in the demo are version 3, and the number is stored with each
        // voucher.
        QCOMPARE(w->Item, QStringLiteral("3"));
        for (int i = 0; i < 3; ++i) {
            const auto& p = w->Paneles[i];
            // The employee number at the start of the label shows that the person landed in the
            // right panel.
            QVERIFY2(p.lblInfo->text().startsWith(s.legajos[i]), qPrintable(p.lblInfo->text()));
            QVERIFY(p.chkGenerar->isEnabled());
            QVERIFY(p.grdServicios->MaxRows() >= 1);
            // Of the sections a person has, just the one of the service being assigned comes
            // selected.
            QCOMPARE(w->ContarSeleccionados(i), 1);
            QVERIFY(p.lblARendir->text().startsWith(QStringLiteral("Pendiente de rendición: $ ")));
            QVERIFY(!p.lblInfoHoras->text().isEmpty());
            // Timetable by default: the unit values of the version in force, the meals of the trip.
            QCOMPARE(p.Uni[frmReintegrosAsignar::Desayuno]->Monto(), Importe::DeUnidades(1500));
            QVERIFY(!p.fpTotal->Monto().EsCero());
            // The two partial totals always make up the total; blocking an item moves money
            // between them without changing the sum.
            QCOMPARE(p.fpTotal->Monto(), p.fpTotalAutorizado->Monto() + p.fpTotalNoAutorizado->Monto());
        }
        QVERIFY(w->optModoCalculoHorario->isChecked());
        // isVisibleTo asks whether the field would be seen if the window were shown, which is
        // needed here because this test never shows it.
        QVERIFY(!w->Paneles[0].fpMontoFijoPlantilla->isVisibleTo(w.get()));
        // By templates: the service's template quantities and fixed amount.
        w->optModoCalculoServ->setChecked(true);
        // The expected quantity is read from the service's own template instead of being written
        // in the test, so the check holds for whichever service the search returns.
        const QString plantilla = b.Valor(QStringLiteral("SELECT PlantillaReintegros FROM Servicios WHERE ServicioId = ") + s.id);
        const int desayunos = b.Cuenta(QStringLiteral("SELECT DesayunoCant FROM Reintegros_Plantillas WHERE Empresa = 'ZOL' AND Codigo = '%1'").arg(plantilla));
        QCOMPARE(w->Paneles[0].Cant[frmReintegrosAsignar::Desayuno]->Valor(), desayunos);
        QVERIFY(!w->Paneles[0].fpMontoFijoPlantilla->Monto().EsCero());
        // ValoresCalculados is the record of what the window worked out by itself. Hand changes
        // are later measured against it, so it has to follow the change of mode.
        QCOMPARE(w->ValoresCalculados[0].MontoFijoPlantilla, w->Paneles[0].fpMontoFijoPlantilla->Monto());
    }

    void soloAzafataPasaAlPrimerPanel()
    {
        Base b;
        Servicio s = BuscarServicio(b);
        auto w = std::make_unique<frmReintegrosAsignar>();
        w->ServicioEmpresa = QStringLiteral("ZOL");
        w->ServicioFecha = s.salida;
        w->EmpresaAz = QStringLiteral("ZOL");
        w->LegajoAz = s.legajos[2];
        // With no drivers given, Cargar moves the attendant into the place of driver 1 and empties
        // her own. She must not appear twice, and the two panels left without a person cannot
        // issue a voucher.
        w->Cargar();
        QCOMPARE(w->LegajoC1, s.legajos[2]);
        QVERIFY(w->LegajoAz.isEmpty());
        QVERIFY(w->Paneles[0].lblInfo->text().startsWith(s.legajos[2]));
        QVERIFY(!w->Paneles[1].chkGenerar->isEnabled());
        QVERIFY(!w->Paneles[2].chkGenerar->isEnabled());
    }

    void seleccionSePropagaYMarcaExtremos()
    {
        Base b;
        auto w = SinCarga();
        vaSpread* g0 = w->Paneles[0].grdServicios;
        vaSpread* g1 = w->Paneles[1].grdServicios;
        vaSpread* g2 = w->Paneles[2].grdServicios;
        // Three sections in date order for driver 1. The second leaves 14 hours and 30 minutes
        // after the first arrives, at 00:00 on the 15th.
        Fila(g0, Seccion("0", "1003", "14/12/2026", "13:00", "14/12/2026", "13:00", "15/12/2026", "00:00"));
        Fila(g0, Seccion("0", "1004", "15/12/2026", "14:30", "15/12/2026", "14:30", "16/12/2026", "01:30"));
        Fila(g0, Seccion("0", "2001", "16/12/2026", "19:00", "16/12/2026", "19:00", "17/12/2026", "10:30"));
        // The code is padded with blanks and the same section is repeated in the next row, to show
        // that codes are trimmed when compared and that the copy stops at the first match.
        Fila(g1, Seccion("0", " 1004 ", "15/12/2026", "14:30", "15/12/2026", "14:30", "16/12/2026", "01:30"));
        Fila(g1, Seccion("0", "1004", "15/12/2026", "14:30", "15/12/2026", "14:30", "16/12/2026", "01:30"));
        // The same service code one day later: the date has to match too, so this row must stay
        // unselected.
        Fila(g2, Seccion("0", "1004", "16/12/2026", "14:30", "16/12/2026", "14:30", "17/12/2026", "01:30"));
        Preparar(*w);
        QVERIFY(Usuario::Mostrar(w.get()));
        const int sel = w->Col.Sel, ir = w->Col.IR, fr = w->Col.FR;
        // The rows are clicked in the order 2, 1, 3. The start and end marks must follow the
        // position in the grid and not the order of the clicks, so row 2 loses the marks it had
        // while it was alone.
        QVERIFY(Usuario::ClicCelda(g0, sel, 2));
        QVERIFY(Usuario::ClicCelda(g0, sel, 1));
        QVERIFY(Usuario::ClicCelda(g0, sel, 3));
        // Only the first selected row opens the run and the last closes it.
        QCOMPARE(g0->GetText(ir, 1), QStringLiteral("1"));
        QCOMPARE(g0->GetText(ir, 2), QStringLiteral("0"));
        QCOMPARE(g0->GetText(fr, 2), QStringLiteral("0"));
        QCOMPARE(g0->GetText(fr, 3), QStringLiteral("1"));
        // The first row of the same service and date (code trimmed) in the driver 2 grid; none for the attendant.
        QCOMPARE(g1->GetText(sel, 1), QStringLiteral("1"));
        // The repeated row is left alone, so a section is not taken twice for the same person.
        QCOMPARE(g1->GetText(sel, 2), QStringLiteral("0"));
        QCOMPARE(g2->GetText(sel, 1), QStringLiteral("0"));
        // The label runs from the departure of the first selected section to the arrival of the
        // last.
        QCOMPARE(w->Paneles[0].lblInfoHoras->text(), QStringLiteral("14/12/2026 13:00 -> 17/12/2026 10:30"));
        // A run mark set by hand on a selected row ends the run before it; the wait before it stops counting.
        QCOMPARE(g0->GetText(w->Col.HorasF, 2), QStringLiteral("14"));
        // Marking row 2 as a start splits the selection into two runs, so row 1 becomes the end of
        // the first. The 14 hours between them are no longer a wait within a trip and the cell is
        // emptied.
        QVERIFY(Usuario::ClicCelda(g0, ir, 2));
        QCOMPARE(g0->GetText(fr, 1), QStringLiteral("1"));
        QCOMPARE(g0->GetText(w->Col.HorasF, 2).trimmed(), QString());
        // A run mark on an unselected row does nothing; a deselection is not copied.
        QVERIFY(Usuario::ClicCelda(g1, ir, 2));
        QCOMPARE(g1->GetText(ir, 2), QStringLiteral("0"));
        // Taking out row 2 joins rows 1 and 3 into one run again: row 3 is not a start and row 1
        // no longer an end. Driver 2 keeps his selection, because only selecting is copied to the
        // other grids.
        QVERIFY(Usuario::ClicCelda(g0, sel, 2));
        QCOMPARE(g1->GetText(sel, 1), QStringLiteral("1"));
        QCOMPARE(g0->GetText(ir, 3), QStringLiteral("0"));
        QCOMPARE(g0->GetText(fr, 1), QStringLiteral("0"));
    }

    void calculaComidasYCamaPorHorario()
    {
        Base b;
        auto w = SinCarga();
        vaSpread* g0 = w->Paneles[0].grdServicios;
        Fila(g0, Seccion("0", "1003", "14/12/2026", "13:00", "14/12/2026", "13:00", "15/12/2026", "00:00"));
        Fila(g0, Seccion("0", "1004", "15/12/2026", "14:30", "15/12/2026", "14:30", "16/12/2026", "01:30"));
        Preparar(*w);
        QVERIFY(Usuario::Mostrar(w.get()));
        QVERIFY(Usuario::ClicCelda(g0, w->Col.Sel, 1));
        QVERIFY(Usuario::ClicCelda(g0, w->Col.Sel, 2));
        const auto& p = w->Paneles[0];
        // Monday 13:00 to Wednesday 01:30: one full day plus snack and dinner on Monday.
        QCOMPARE(p.Cant[frmReintegrosAsignar::Desayuno]->Valor(), 1);
        QCOMPARE(p.Cant[frmReintegrosAsignar::Almuerzo]->Valor(), 1);
        QCOMPARE(p.Cant[frmReintegrosAsignar::Merienda]->Valor(), 2);
        QCOMPARE(p.Cant[frmReintegrosAsignar::Cena]->Valor(), 2);
        // 14 h 30 of wait: the second bracket.
        QCOMPARE(g0->GetText(w->Col.HorasF, 2), QStringLiteral("14"));
        QCOMPARE(p.Imp[frmReintegrosAsignar::Cama]->Monto(), Importe::DeUnidades(6000));
        // One breakfast at 1500, one lunch at 4500, two snacks at 1500, two dinners at 4500 and a
        // bed of 6000 add up to 24000, the total the later steps start from.
        QCOMPARE(p.fpTotal->Monto(), Importe::DeUnidades(1500 + 4500 + 3000 + 9000 + 6000));
        // Straight after a calculation the panel and ValoresCalculados agree, so there is nothing
        // to keep as a difference.
        QVERIFY(!w->HayDiferencias(0));
        // Blocking the bed moves it to not authorised, the total stays.
        QVERIFY(Usuario::Pulsar(p.Bloqueo[frmReintegrosAsignar::Cama]));
        QCOMPARE(p.fpTotalNoAutorizado->Monto(), Importe::DeUnidades(6000));
        QCOMPARE(p.fpTotal->Monto(), Importe::DeUnidades(24000));
        // A hand edit recomputes its amount and the totals; the other expenses count too.
        QVERIFY(Usuario::Mostrar(w.get()));
        QVERIFY(Teclear(p.Cant[frmReintegrosAsignar::Desayuno], QStringLiteral("3")));
        // Three breakfasts at 1500 are 4500 instead of 1500, so the total rises by 3000, from
        // 24000 to 27000. The other expenses then add 1000.
        QCOMPARE(p.Imp[frmReintegrosAsignar::Desayuno]->Monto(), Importe::DeUnidades(4500));
        QCOMPARE(p.fpTotal->Monto(), Importe::DeUnidades(27000));
        QVERIFY(Teclear(p.fpOtrosImp, QStringLiteral("1000")));
        QCOMPARE(p.fpTotal->Monto(), Importe::DeUnidades(28000));
        QVERIFY(w->HayDiferencias(0));
        // The record keeps the calculated 1 although the field now shows 3. If typing changed it
        // as well, HayDiferencias could never report a hand change.
        QCOMPARE(w->ValoresCalculados[0].Cant[frmReintegrosAsignar::Desayuno], 1);
    }

    // Driver 1's voucher of the service's own section, as the window shows
    // it: the voucher, its one item and no calculated values beside it (none
    // changed by hand); the description typed loses the apostrophe the field
    // refuses. Opened again, the voucher shows the same.
    void unaPersonaYUnaSeccionSeGrabanComoSeMuestran()
    {
        Base b;
        const Servicio s = BuscarServicio(b);
        QVERIFY2(!s.id.isEmpty(), "the demo has no ZOL service with two drivers and an attendant and no vouchers");
        auto w = Abrir(s);
        QVERIFY(Usuario::Mostrar(w.get()));
        auto& p = w->Paneles[0];
        QCOMPARE(w->ContarSeleccionados(0), 1);
        QVERIFY(Usuario::Pulsar(p.chkGenerar));
        QVERIFY(Teclear(p.fpOtrosDesc, QStringLiteral("Peaje O'Higgins")));
        QCOMPARE(p.fpOtrosDesc->text(), QStringLiteral("Peaje OHiggins"));
        // The panel is read before saving, so what is compared with the table is what the user had
        // in front of him when he pressed Aceptar.
        const QString mostrado = Panel(*w, 0, QStringLiteral("ZOL"), s.legajos[0]);
        const Importe total = p.fpTotal->Monto();
        const int desayunos = p.Cant[frmReintegrosAsignar::Desayuno]->Valor();
        const int f = w->PrimerSeleccionado(0);
        const auto celda = [&](int col) { return p.grdServicios->GetText(col, f).trimmed(); };
        // The item as it should be stored: number, service, its date, the two run marks, places,
        // departure, arrival and template. Both marks are 1 because a lone section opens and
        // closes its run. The grid's "14/12/2026 13:00" is rewritten as "2026-12-14 13:00:00", the
        // form the table uses.
        const QString seccion = QStringLiteral("1 %1 %2 1 1 %3 %4 %5 %6 %7")
                                    .arg(celda(w->Col.Serv), s.salida.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), celda(w->Col.Desde),
                                         celda(w->Col.Hasta),
                                         QDateTime::fromString(celda(w->Col.FechaD) + u' ' + celda(w->Col.HoraD), QStringLiteral("dd/MM/yyyy HH:mm"))
                                             .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                                         QDateTime::fromString(celda(w->Col.FechaH) + u' ' + celda(w->Col.HoraH), QStringLiteral("dd/MM/yyyy HH:mm"))
                                             .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                                         celda(w->Col.Plantilla));
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(w->cmdAceptar));
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("Se grabaron los reintegros con éxito"));
        const QString donde = QStringLiteral("ServicioId = %1 AND Legajo = %2").arg(s.id, s.legajos[0]);
        QCOMPARE(Vale(b, donde), mostrado);
        const QString numero = b.Valor(QStringLiteral("SELECT Numero FROM PersonalReintegros WHERE ") + donde);
        // The items are joined with a bar, so a second item stored by mistake would lengthen the
        // text and fail the comparison.
        QCOMPARE(b.Valor(QStringLiteral("SELECT group_concat(Item || ' ' || Servicio || ' ' || FechaServicio || ' ' || IR || ' ' || FR || ' ' || "
                                        "Desde || ' ' || Hasta || ' ' || Salida || ' ' || Llegada || ' ' || Plantilla, '|') FROM "
                                        "PersonalReintegrosItems WHERE Empresa = 'ZOL' AND Numero = ") + numero),
                 seccion.trimmed());
        // The differences table gets a row only when a calculated item was changed by hand; a
        // description typed in is not such a change.
        QCOMPARE(b.Valor(QStringLiteral("SELECT count(*) FROM PersonalReintegrosDiferencias WHERE Empresa = 'ZOL' AND Numero = ") + numero),
                 QStringLiteral("0"));
        // The voucher is opened again by its number in the consultation window, which reads it
        // from the database and shares nothing with the window that saved it.
        frmReintegrosConsulta vista;
        vista.Empresa = QStringLiteral("ZOL");
        vista.Reintegro = numero;
        vista.Cargar();
        QVERIFY(Usuario::Mostrar(&vista));
        QCOMPARE(vista.txtOtrosDesc->toPlainText(), QStringLiteral("Peaje OHiggins"));
        QCOMPARE(vista.Conceptos[frmReintegrosAsignar::Desayuno].Cantidad->Valor(), desayunos);
        QCOMPARE(vista.fpTotal->Monto(), total);
    }

    // A value typed into driver 1's panel as a user types it (a click into
    // the field, the keys, Tab): the amount and the totals follow, the
    // voucher stores what the window shows, the values as calculated are
    // kept beside a changed item, and the voucher opened again shows the
    // typed value. The largest a field takes, one more, and a negative
    // amount, which the field does not take.
    void valorTecleado_data()
    {
        QTest::addColumn<QString>("campo");  // "Cant" or "Imp" of the first item with an amount, "Otros", "Servicio"
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QString>("guardado");  // empty: the field does not take it
        QTest::addColumn<bool>("diferencias");
        QTest::newRow("una cantidad") << "Cant" << "7" << "7" << true;
        // 999 is the largest quantity the field takes and 1000 the first it does not. The amounts
        // are tried in the same way, one cent apart.
        QTest::newRow("la mayor cantidad") << "Cant" << "999" << "999" << true;
        QTest::newRow("una cantidad de más") << "Cant" << "1000" << "" << false;
        QTest::newRow("un importe") << "Imp" << "4000.5" << "4000.50" << true;
        QTest::newRow("importe negativo") << "Imp" << "-1" << "" << false;
        QTest::newRow("el mayor importe") << "Imp" << "999999999.99" << "999999999.99" << true;
        QTest::newRow("un centavo de más") << "Imp" << "1000000000" << "" << false;
        // Other expenses and services have no calculated item behind them, so typing there leaves
        // no row of differences.
        QTest::newRow("otros gastos") << "Otros" << "350.25" << "350.25" << false;
        QTest::newRow("otros negativos") << "Otros" << "-350.25" << "" << false;
        QTest::newRow("servicios") << "Servicio" << "2" << "2" << false;
    }
    void valorTecleado()
    {
        QFETCH(QString, campo);
        QFETCH(QString, tecleado);
        QFETCH(QString, guardado);
        QFETCH(bool, diferencias);
        Base b;
        const Servicio s = BuscarServicio(b);
        QVERIFY2(!s.id.isEmpty(), "the demo has no ZOL service with two drivers and an attendant and no vouchers");
        // Changed before the window is opened, because it is on loading that the driver's service
        // pay is taken from his record.
        if (campo == QLatin1String("Servicio"))
            b.Sql(QStringLiteral("UPDATE Personal SET CobraServicio = '1', CobraServicioImporte = 2500.5 WHERE Legajo = ") + s.legajos[0]);
        auto w = Abrir(s);
        QVERIFY(Usuario::Mostrar(w.get()));
        auto& p = w->Paneles[0];
        QVERIFY(Usuario::Pulsar(p.chkGenerar));
        // Looks for the first item with an amount, since a demo service need not give all of them.
        // The bound on k + 1 keeps the index valid even when none has one: the loop then stops at
        // the last item and the check below decides whether the row can go on.
        int k = 0;
        while (k + 1 < frmReintegrosAsignar::kItems && p.Imp[k]->Monto().EsCero())
            ++k;
        QVERIFY2(!p.Imp[k]->Monto().EsCero() || campo == QLatin1String("Otros") || campo == QLatin1String("Servicio"),
                 "the demo service gives driver 1 no item with an amount");
        // The fields are of different classes, so each is cast to the QLineEdit they share; the
        // conditional expression needs one common type.
        QLineEdit* f = campo == QLatin1String("Otros")                ? static_cast<QLineEdit*>(p.fpOtrosImp)
                     : campo == QLatin1String("Servicio")             ? static_cast<QLineEdit*>(p.fpServicioCant)
                     : campo.startsWith(QLatin1String("Cant")) ? static_cast<QLineEdit*>(p.Cant[k])
                                                                      : static_cast<QLineEdit*>(p.Imp[k]);
        // The calculated quantity and amount are read before typing, because they are what the
        // differences table must hold afterwards.
        const int calculada = p.Cant[k]->Valor();
        const Importe calculado = p.Imp[k]->Monto();
        QVERIFY(Usuario::Escribir(f, tecleado));
        QVERIFY(Usuario::Tab());
        // For a value the field does not take, the row ends here after checking that no voucher
        // was stored for the service.
        if (guardado.isEmpty()) {
            QVERIFY(CasosDeVales::NoTomado(f, w->cmdAceptar));
            QCOMPARE(b.Valor(QStringLiteral("SELECT count(*) FROM PersonalReintegros WHERE ServicioId = ") + s.id), QStringLiteral("0"));
            return;
        }
        // A typed quantity is multiplied by the unit value: 7 at 1500 would give 10500. An amount
        // typed directly does not go through this.
        if (campo.startsWith(QLatin1String("Cant")))
            QCOMPARE(p.Imp[k]->Monto(), p.Uni[k]->Monto().Por(tecleado.toInt()));
        if (campo == QLatin1String("Servicio")) {
            QVERIFY(p.chkCobraServicio->isChecked());
            // Importe counts ten-thousandths here: 2 services at 2500.50 are 5001.00, that is
            // 50010000.
            QCOMPARE(p.fpServicioImp->Monto(), Importe::DeDiezmilesimos(50010000));
        }
        // The totals are the panel's amounts: a blocked item is not authorised.
        Importe autorizado = p.fpOtrosImp->Monto() + p.fpServicioImp->Monto() + p.fpMontoFijoPlantilla->Monto(), noAutorizado;
        // The conditional gives the variable itself, so the amount is added straight to one total
        // or the other. The sums are worked out again from the fields and do not rely on the
        // window's own totals.
        for (int j = 0; j < frmReintegrosAsignar::kItems; ++j)
            (p.Bloqueo[j]->isChecked() ? noAutorizado : autorizado) += p.Imp[j]->Monto();
        QCOMPARE(p.fpTotalAutorizado->Monto(), autorizado);
        QCOMPARE(p.fpTotalNoAutorizado->Monto(), noAutorizado);
        QCOMPARE(p.fpTotal->Monto(), autorizado + noAutorizado);
        const QString mostrado = Panel(*w, 0, QStringLiteral("ZOL"), s.legajos[0]);
        const Importe total = p.fpTotal->Monto();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(w->cmdAceptar));
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("Se grabaron los reintegros con éxito"));
        const QString donde = QStringLiteral("ServicioId = %1 AND Legajo = %2").arg(s.id, s.legajos[0]);
        QCOMPARE(Vale(b, donde), mostrado);
        const QString numero = b.Valor(QStringLiteral("SELECT Numero FROM PersonalReintegros WHERE ") + donde);
        // The values as calculated, beside a changed item.
        const char* const items[] = {"Desayuno", "Almuerzo", "Merienda", "Cena", "Cama"};
        // The name of the item completes both column names, so "Cena" reads CenaCant and CenaImp.
        // When nothing is to be kept there is no row, and the empty result is compared with an
        // empty text.
        QCOMPARE(b.Valor(QStringLiteral("SELECT printf('%d %.2f', %1Cant, %1Imp) FROM PersonalReintegrosDiferencias WHERE Empresa = 'ZOL' "
                                        "AND Numero = %2").arg(QLatin1String(items[k]), numero)),
                 diferencias ? QStringLiteral("%1 %2").arg(calculada).arg(calculado.Mostrado(2, false).remove(u',')) : QString());
        frmReintegrosConsulta vista;
        vista.Empresa = QStringLiteral("ZOL");
        vista.Reintegro = numero;
        vista.Cargar();
        QVERIFY(Usuario::Mostrar(&vista));
        // In the consultation window the concepts 0 to 4 are in the order of the panel's items,
        // and the service pay is concept 6.
        const auto& r = campo == QLatin1String("Servicio") ? vista.Conceptos[6] : vista.Conceptos[k];
        const QString visto = campo == QLatin1String("Otros")          ? vista.fpOtrosTotal->Monto().Mostrado(2, false).remove(u',')
                            : campo.startsWith(QLatin1String("Imp")) ? r.Importe->Monto().Mostrado(2, false).remove(u',')
                                                                     : QString::number(r.Cantidad->Valor());
        QCOMPARE(visto, guardado);
        QCOMPARE(vista.fpTotal->Monto(), total);
    }

    // What driver 1 has pending is compensated from his new voucher, up to
    // what is pending and no more; another user settles part of it while
    // the window is open: the server refuses the compensation, the window
    // keeps it and nothing is stored.
    void compensacion_data()
    {
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QString>("rendido");  // what another user settles meanwhile
        QTest::addColumn<QString>("mensaje");  // empty: saved; "-": the field does not take it
        // 500 is exactly what the test leaves pending, so this is the upper limit of the field,
        // and 500.01 must not be taken.
        QTest::newRow("igual al pendiente") << "500" << "" << "";
        QTest::newRow("un centavo más") << "500.01" << "" << "-";
        // The field takes 300 because 500 was pending when the window opened. Another user then
        // settles 300, leaving 200, and only the server can notice that 300 is now too much.
        QTest::newRow("otro usuario rindió entretanto") << "300" << "300"
                                                        << "El Valor a Compensar no puede ser mayor al pendiente de rendición";
    }
    void compensacion()
    {
        QFETCH(QString, tecleado);
        QFETCH(QString, rendido);
        QFETCH(QString, mensaje);
        Base b;
        const Servicio s = BuscarServicio(b);
        QVERIFY2(!s.id.isEmpty(), "the demo has no ZOL service with two drivers and an attendant and no vouchers");
        // First nothing is left pending on the driver's vouchers, then one of them gets 500. The
        // demo's own amounts cannot alter the sum, and the label must read 500.00 exactly.
        b.Sql(QStringLiteral("UPDATE PersonalReintegros SET ARendir = Rendido WHERE Empresa = 'ZOL' AND Legajo = ") + s.legajos[0]);
        const QString pendiente = b.Valor(QStringLiteral("SELECT Numero FROM PersonalReintegros WHERE Empresa = 'ZOL' AND Estado = 'P' "
                                                         "AND Legajo = %1 ORDER BY Numero LIMIT 1").arg(s.legajos[0]));
        // Uses a voucher in state P if the driver has one. Otherwise one is inserted with a number
        // of its own, which the rest of the test then uses.
        const QString anterior = pendiente.isEmpty() ? QStringLiteral("99990") : pendiente;
        if (pendiente.isEmpty())
            b.Sql(QStringLiteral("INSERT INTO PersonalReintegros (Empresa, Numero, ServicioId, EmpresaLegajo, Legajo, Total, TotalAutorizado, "
                                 "Estado, AltaFecha) VALUES ('ZOL', 99990, 0, 'ZOL', %1, 500, 500, 'P', '2026-01-01')").arg(s.legajos[0]));
        b.Sql(QStringLiteral("UPDATE PersonalReintegros SET ARendir = 500, Rendido = 0 WHERE Empresa = 'ZOL' AND Numero = ") + anterior);
        auto w = Abrir(s);
        QVERIFY(Usuario::Mostrar(w.get()));
        auto& p = w->Paneles[0];
        QCOMPARE(p.lblARendir->text(), QStringLiteral("Pendiente de rendición: $ 500.00"));
        QVERIFY(p.fpValorCompensacion->isEnabled());
        QVERIFY(Usuario::Pulsar(p.chkGenerar));
        QVERIFY(Usuario::Escribir(p.fpValorCompensacion, tecleado) && Usuario::Tab());
        // Two facts in one text: how many vouchers the service has and how much of the earlier one
        // is settled. "0/0.00" means nothing happened and "1/500.00" that the new voucher was made
        // and the old one settled in full.
        const auto guardado = [&] {
            return b.Valor(QStringLiteral("SELECT (SELECT count(*) FROM PersonalReintegros WHERE ServicioId = %1) || '/' || printf('%.2f', Rendido) "
                                          "FROM PersonalReintegros WHERE Empresa = 'ZOL' AND Numero = %2").arg(s.id, anterior));
        };
        if (mensaje == QLatin1String("-")) {
            QVERIFY(CasosDeVales::NoTomado(p.fpValorCompensacion, w->cmdAceptar));
            QCOMPARE(guardado(), QStringLiteral("0/0.00"));
            return;
        }
        std::unique_ptr<AntesDeLlamada> otro;
        if (!rendido.isEmpty())
            otro = std::make_unique<AntesDeLlamada>(QStringLiteral("Personal_Reintegros_Alta2"), [&b, &anterior, rendido] {
                b.Sql(QStringLiteral("UPDATE PersonalReintegros SET Rendido = %1 WHERE Empresa = 'ZOL' AND Numero = %2").arg(rendido, anterior));
            });
        Pruebas::LimpiarGanchos();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(w->cmdAceptar));
        if (mensaje.isEmpty()) {
            QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("Se grabaron los reintegros con éxito"));
            // Saving does both things together: it creates the voucher and settles the earlier one
            // with the amount compensated, which the new voucher also records.
            QCOMPARE(guardado(), QStringLiteral("1/500.00"));
            QCOMPARE(b.Valor(QStringLiteral("SELECT printf('%.2f', ValorCompensacion) FROM PersonalReintegros WHERE ServicioId = ") + s.id),
                     QStringLiteral("500.00"));
            return;
        }
        QCOMPARE(Pruebas::TextosMostrados(),
                 (QStringList{"¿Está seguro de asignar reintegros al personal seleccionado?",
                              "No se grabó el reintegro de '" + p.lblInfo->text() + "': " + mensaje}));
        // Confirms that the other user's change took place, and that the window did not try the
        // call a second time after the refusal.
        QCOMPARE(otro->Veces(), 1);
        QVERIFY(w->isVisible());
        QVERIFY(p.chkGenerar->isChecked());
        QCOMPARE(p.fpValorCompensacion->Monto(), Importe::DeUnidades(tecleado.toInt()));
        // The 300 is the other user's settlement; the 0 before it shows that no voucher was left
        // behind by the refused save.
        QCOMPARE(guardado(), QStringLiteral("0/%1.00").arg(rendido));
    }

    void parteConMasDe1500Caracteres()
    {
        Base b;
        auto w = SinCarga();
        // The rows are filled in already selected and no one clicks them, because only the
        // building of the calls is tested and nothing is sent. Twelve sections are enough to pass
        // the limit of one part.
        for (int n = 0; n < 12; ++n)
            Fila(w->Paneles[0].grdServicios,
                 Seccion("1", "1003", "14/12/2026", "13:00", "14/12/2026", "13:00", "15/12/2026", "00:00", "LD"));
        Preparar(*w);
        const QList<LoteLlamadas> partes = w->ArmarLoteReintegros(0);
        QVERIFY(partes.size() >= 2);
        // All the parts but the last, which may be short. The call that creates the voucher must
        // not be in these: it works from the items sent before it, so it has to close the last
        // part.
        for (qsizetype n = 0; n + 1 < partes.size(); ++n) {
            QVERIFY(partes.at(n).Largo() > frmReintegrosAsignar::kLargoParte);
            // Cut right after the call that crossed the limit.
            QVERIFY(partes.at(n).Largo() - 200 <= frmReintegrosAsignar::kLargoParte);
            QVERIFY(!partes.at(n).Sql().contains(QStringLiteral("Alta2")));
        }
        QVERIFY(partes.last().Sql().endsWith(QStringLiteral("'0', '0')}")));
        QVERIFY(partes.last().Sql().contains(QStringLiteral("{Call Personal_Reintegros_Alta2 (")));
        // Counted over all the parts, so an item lost or repeated at a cut would change the 12.
        int items = 0;
        for (const LoteLlamadas& l : partes)
            items += int(l.Sql().count(QStringLiteral("Personal_Reintegros_Items_TmpIns")));
        QCOMPARE(items, 12);
        // The first call empties the temporary items, so that those of an earlier save cannot end
        // up in this voucher.
        QVERIFY(partes.first().Sql().startsWith(QStringLiteral("{Call Personal_Reintegros_Items_TmpDel} ")));
    }

    void grabaLosValesDeLaTripulacion()
    {
        Base b;
        const Servicio s = BuscarServicio(b);
        auto w = Abrir(s);
        QVERIFY(Usuario::Mostrar(w.get()));
        for (auto& p : w->Paneles)
            QVERIFY(Usuario::Pulsar(p.chkGenerar));
        // Driver 1 takes his other sections too: the vouchers stay the service's.
        for (int f = 1; f <= w->Paneles[0].grdServicios->MaxRows(); ++f)
            if (!w->EstaSeleccionado(0, f))
                QVERIFY(Usuario::ClicCelda(w->Paneles[0].grdServicios, w->Col.Sel, f));
        // Makes sure that the loop above really added a section; with just one the check on the
        // vouchers' service would prove nothing.
        QVERIFY(w->ContarSeleccionados(0) >= 2);
        QVERIFY(Usuario::Mostrar(w.get()));
        QVERIFY(Teclear(w->Paneles[1].fpOtrosImp, QStringLiteral("350.25")));
        // Read after typing the other expenses and before saving, since a successful save closes
        // the window.
        const Importe total1 = w->Paneles[1].fpTotal->Monto();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(w->cmdAceptar));
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("Se grabaron los reintegros con éxito"));
        QCOMPARE(b.Cuenta(QStringLiteral("SELECT count(*) FROM PersonalReintegros WHERE ServicioId = ") + s.id), 3);
        // Compared with four decimals, the precision of Importe, so a difference smaller than a
        // cent would show as well.
        QCOMPARE(b.Valor(QStringLiteral("SELECT printf('%.4f', Total) FROM PersonalReintegros WHERE ServicioId = %1 AND Legajo = %2")
                             .arg(s.id, s.legajos[1])),
                 total1.Mostrado(4, false));
        QCOMPARE(b.Valor(QStringLiteral("SELECT ItemParametro FROM PersonalReintegros WHERE ServicioId = ") + s.id), QStringLiteral("3"));
        QVERIFY(b.Cuenta(QStringLiteral("SELECT count(*) FROM PersonalReintegrosItems i JOIN PersonalReintegros r"
                                        " ON r.Empresa = i.Empresa AND r.Numero = i.Numero WHERE r.ServicioId = ") + s.id) >= 3);
        // The service itself changes state once its vouchers are made, and BuscarServicio would no
        // longer choose it.
        QCOMPARE(b.Valor(QStringLiteral("SELECT Reintegros FROM Servicios WHERE ServicioId = ") + s.id), QStringLiteral("E"));
        QCOMPARE(b.Cuenta(QStringLiteral("SELECT count(*) FROM PersonalReintegrosDiferencias d JOIN PersonalReintegros r"
                                         " ON r.Empresa = d.Empresa AND r.Numero = d.Numero WHERE r.ServicioId = ") + s.id),
                 0);
        QVERIFY(w->isHidden());
    }

    // Driver 1's other section belongs to a service whose voucher he holds already.
    void otraSeccionConValeNoImpide()
    {
        Base b;
        const Servicio s = BuscarServicio(b);
        auto w = Abrir(s);
        vaSpread* g = w->Paneles[0].grdServicios;
        int otra = 0;
        // Stops at the first section not selected, that is, one that belongs to a service other
        // than the one being assigned.
        for (int f = 1; f <= g->MaxRows() && !otra; ++f)
            if (!w->EstaSeleccionado(0, f))
                otra = f;
        if (!otra)
            QSKIP("Driver 1 has no other section in the demo");
        // The grid shows the service's code and its date and time but not its id, so the id is
        // looked up with the date written as the grid writes it.
        const QString otroId = b.Valor(QStringLiteral("SELECT ServicioId FROM Servicios WHERE Empresa = 'ZOL' AND Servicio = '%1'"
                                                      " AND strftime('%d/%m/%Y %H:%M', Fecha) = '%2 %3'")
                                           .arg(g->GetText(w->Col.Serv, otra).trimmed(), g->GetText(w->Col.Fecha, otra).trimmed(),
                                                g->GetText(w->Col.Hora, otra).trimmed()));
        QVERIFY(!otroId.isEmpty());
        // The existing voucher is of the other section's service. The rule of one voucher per
        // person applies to the service being assigned, so it must not stop the save.
        b.Sql(QStringLiteral("INSERT INTO PersonalReintegros (Empresa, Numero, ServicioId, EmpresaLegajo, Legajo, AltaFecha)"
                             " VALUES ('ZOL', 99998, %1, 'ZOL', %2, '2026-01-01')").arg(otroId, s.legajos[0]));
        QVERIFY(Usuario::Mostrar(w.get()));
        QVERIFY(Usuario::ClicCelda(g, w->Col.Sel, otra));
        QVERIFY(Usuario::Pulsar(w->Paneles[0].chkGenerar));
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(w->cmdAceptar));
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("Se grabaron los reintegros con éxito"));
        QCOMPARE(b.Cuenta(QStringLiteral("SELECT count(*) FROM PersonalReintegros WHERE ServicioId = %1 AND Legajo = %2")
                              .arg(s.id, s.legajos[0])), 1);
    }

    // Driver 2's voucher is refused after driver 1's was saved: the refusal,
    // naming him, is the only message after the question; the window stays
    // with what the user typed, driver 1 no longer ticked, the attendant not
    // saved; once the cause is gone, Aceptar saves the others only.
    void unRechazoDejaLaVentanaConLoEscrito_data()
    {
        QTest::addColumn<bool>("entretanto");
        QTest::addColumn<QString>("mensaje");
        // The %1 is replaced with driver 2's number in the test, since the service, and with it
        // the driver, is not known until then.
        QTest::newRow("otro usuario le dio un vale") << true << "El legajo %1 ya tiene un reintegro para el servicio";
        QTest::newRow("rechazo del servidor") << false << "El servicio fue cancelado";
    }
    void unRechazoDejaLaVentanaConLoEscrito()
    {
        QFETCH(bool, entretanto);
        QFETCH(QString, mensaje);
        Base b;
        const Servicio s = BuscarServicio(b);
        const QString legajo2 = s.legajos[1];
        mensaje.replace(QStringLiteral("%1"), legajo2);
        auto w = Abrir(s, true);
        QVERIFY(Usuario::Mostrar(w.get()));
        for (auto& p : w->Paneles)
            QVERIFY(Usuario::Pulsar(p.chkGenerar));
        auto& p1 = w->Paneles[1];
        QVERIFY(!p1.lblInfo->text().trimmed().isEmpty());
        QVERIFY(Usuario::EscribirSobre(p1.fpOtrosDesc, QStringLiteral("Peaje")) && Usuario::Tab());
        QVERIFY(Usuario::EscribirSobre(p1.fpOtrosImp, QStringLiteral("350.25")) && Usuario::Tab());
        const Importe total1 = p1.fpTotal->Monto();
        // Recognises driver 2's call by its third argument, the employee number. value() gives an
        // empty text if there are fewer arguments, so a shorter call simply does not match.
        const auto delSegundo = [legajo2](const QStringList& a) { return a.value(2).trimmed() == legajo2; };
        std::unique_ptr<RechazoServidor> rechazo;
        std::unique_ptr<AntesDeLlamada> otro;
        if (entretanto)
            otro = std::make_unique<AntesDeLlamada>(QStringLiteral("Personal_Reintegros_Alta2"), [&b, &s, legajo2] {
                b.Sql(QStringLiteral("INSERT INTO PersonalReintegros (Empresa, Numero, ServicioId, EmpresaLegajo, Legajo, AltaFecha)"
                                     " VALUES ('ZOL', 99999, %1, 'ZOL', %2, '2026-01-01')").arg(s.id, legajo2));
            });
        else
            rechazo = std::make_unique<RechazoServidor>(QStringLiteral("Personal_Reintegros_Alta2"), mensaje);
        // The vouchers are saved in the order of the panels, one call each, so the second call is
        // driver 2's. The other user's voucher appears only then, after driver 1's has been saved.
        if (otro)
            otro->SoloLaVez(2);
        // The refusal is limited to driver 2's call; otherwise driver 1 would be refused first and
        // nothing would have been saved before it.
        if (rechazo)
            rechazo->Cuando(delSegundo);
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(w->cmdAceptar));
        QCOMPARE(Pruebas::TextosMostrados(),
                 (QStringList{"¿Está seguro de asignar reintegros al personal seleccionado?",
                              "No se grabó el reintegro de '" + w->Paneles[1].lblInfo->text() + "': " + mensaje}));
        QVERIFY(w->isVisible());
        // Leaves out number 99999, the voucher inserted as the other user, so that only those made
        // by the window are counted.
        const auto vales = [&b, &s](int k) {
            return b.Cuenta(QStringLiteral("SELECT count(*) FROM PersonalReintegros WHERE ServicioId = %1 AND Legajo = %2 AND Numero <> 99999")
                                .arg(s.id, s.legajos[k]));
        };
        QCOMPARE(vales(0), 1);
        QCOMPARE(vales(1), 0);
        // The save stops at the refusal: the attendant comes after driver 2, and her voucher is
        // not attempted.
        QCOMPARE(vales(2), 0);
        QVERIFY(!w->Paneles[0].chkGenerar->isChecked());
        // Driver 1's box is disabled as well as cleared, so the user cannot ask for his voucher
        // again on the next try.
        QVERIFY(!w->Paneles[0].chkGenerar->isEnabled());
        QVERIFY(p1.chkGenerar->isChecked());
        QVERIFY(w->Paneles[2].chkGenerar->isChecked());
        QCOMPARE(p1.fpOtrosDesc->text(), QStringLiteral("Peaje"));
        // 350.25 written in ten-thousandths.
        QCOMPARE(p1.fpOtrosImp->Monto(), Importe::DeDiezmilesimos(3502500));
        QCOMPARE(p1.fpTotal->Monto(), total1);
        // A voucher was made: the opener reloads.
        QVERIFY(w->Exito);
        // The cause gone, the others are saved and driver 1 is not issued again.
        rechazo.reset();
        otro.reset();
        // Removes the other user's voucher; when the refusal came from the server there is none
        // and the statement does nothing.
        b.Sql(QStringLiteral("DELETE FROM PersonalReintegros WHERE Numero = 99999"));
        Pruebas::LimpiarGanchos();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(w->cmdAceptar));
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("Se grabaron los reintegros con éxito"));
        // Still one: the second press saved the two people left ticked and did not repeat driver
        // 1.
        QCOMPARE(vales(0), 1);
        QCOMPARE(vales(1), 1);
        QCOMPARE(vales(2), 1);
        // The total and description typed before the refusal are the ones stored, so nothing had
        // to be entered again.
        QCOMPARE(b.Valor(QStringLiteral("SELECT printf('%.4f', Total) || OtrosDesc FROM PersonalReintegros WHERE ServicioId = %1 AND Legajo = %2")
                             .arg(s.id, legajo2)),
                 total1.Mostrado(4, false) + QStringLiteral("Peaje"));
        QVERIFY(w->isHidden());
    }

    void validaciones()
    {
        Base b;
        auto w = SinCarga();
        Fila(w->Paneles[0].grdServicios, Seccion("0", "1003", "14/12/2026", "13:00", "14/12/2026", "13:00", "15/12/2026", "00:00"));
        Preparar(*w);
        // The save's checks alone: the hand-built section is of no service the server holds.
        QVERIFY(!w->ValidarReintegros());
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("No se seleccionó personal para la generación de reintegros"));
        QVERIFY(Usuario::Mostrar(w.get()));
        // The checks run in a fixed order: somebody ticked, a section selected, some value
        // entered, and the compensation within the authorised total. Each step from here on
        // satisfies one more and expects the message of the next.
        QVERIFY(Usuario::Pulsar(w->Paneles[0].chkGenerar));
        QVERIFY(!w->ValidarReintegros());
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("No hay ningún servicio seleccionado para 'Persona'"));
        // A selection given as " 1" counts the same everywhere.
        w->Paneles[0].grdServicios->SetText(w->Col.Sel, 1, QStringLiteral(" 1"));
        QVERIFY(!w->ValidarReintegros());
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("No hay ningún valor ingresado para 'Persona'"));
        QVERIFY(Usuario::Mostrar(w.get()));
        QVERIFY(Teclear(w->Paneles[0].fpOtrosImp, QStringLiteral("100")));
        // Nothing was loaded as pending, so the field is opened by hand with room up to 1000. A
        // value above the voucher's total can then be typed and is refused by the window's check,
        // not by the field.
        w->Paneles[0].fpValorCompensacion->SetRango(0, 1000);
        w->Paneles[0].fpValorCompensacion->setEnabled(true);
        // The authorised total is the 100 of other expenses: 100.01 is a cent too much, and 100,
        // the same as the total, is accepted.
        QVERIFY(Teclear(w->Paneles[0].fpValorCompensacion, QStringLiteral("100.01")));
        QVERIFY(!w->ValidarReintegros());
        QCOMPARE(Pruebas::TextosMostrados().last(),
                 QStringLiteral("El Valor a Compensar no puede ser mayor al Total Autorizado del reintegro"));
        QVERIFY(Teclear(w->Paneles[0].fpValorCompensacion, QStringLiteral("100")));
        QVERIFY(w->ValidarReintegros());
    }
};

ZOLM_PRUEBA(PruebaReintegrosAsignar)

#include "tst_ReintegrosAsignar.moc"
