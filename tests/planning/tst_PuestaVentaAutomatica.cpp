// A model's automatic sale settings: what the dialog loads, the rules that
// derive the return's dates, the checks and the save of one model or a pair,
// the days-on-sale calendars, the history, and running the job at once.

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "PlanificacionDePrueba.h"
#include "RechazoServidor.h"
#include "Usuario.h"
#include "planning/model_options/frmModelosPVAutomatica.h"
#include "planning/model_options/frmModelosPVAutomaticaHistorico.h"
#include "platform/RelojSistema.h"
#include "ui/CalendarioMeses.h"
#include "platform/fpDateTime.h"

namespace tst_PuestaVentaAutomaticaInterno {

using Dialogo = frmModelosPVAutomatica;

// Opens the dialog loaded but not shown; a test that needs focus or clicks shows it afterwards.
// The service is the model the dialog is opened from, which may be the return: then ida is false
// and the outbound goes as the linked one. The hours change places with the codes, so 1002 is
// opened with "08:00" first and "07:30" second.
std::unique_ptr<Dialogo> Abrir(const QString& servicio, const QString& vinculado, bool ida, bool par,
                               const QString& horaIda, const QString& horaVuelta)
{
    // The caller owns the dialog. The tests declare it after the fixture, so it is destroyed
    // first, while the database it was loaded from is still there.
    auto w = std::make_unique<Dialogo>();
    w->Empresa = QStringLiteral("ZOL");
    w->Servicio = servicio;
    w->ServicioVinculado = vinculado;
    w->EsIda = ida;
    w->EsIdaVuelta = par;
    w->HoraIda = horaIda;
    w->HoraVuelta = horaVuelta;
    // Comes last: loading works from the company, the models and the hours set above.
    w->Cargar();
    return w;
}

// With the default hours the outbound leaves before the return, so the return may start on the
// same day. Tests about another order of departure pass their own hours.
std::unique_ptr<Dialogo> AbrirPar(const QString& horaIda = "07:30", const QString& horaVuelta = "08:00")
{
    return Abrir("1001", "1002", true, true, horaIda, horaVuelta);
}

QDate D(const char* texto) { return QDate::fromString(QLatin1String(texto), QStringLiteral("dd/MM/yyyy")); }

// The form in which the date fields show and take a day, used both to type and to compare.
QString Dia(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

// A day of the tests' own period: 100 days ahead and on, past the automatic-sale
// settings and history the demo keeps around today.
QDate Periodo(int dias) { return RelojSistema::Hoy().addDays(100 + dias); }

// The form in which a date travels to the procedure, month first and with an hour: 10 May 2027 is
// "05/10/2027 00:00" here and "10/05/2027" in Dia.
QString Argumento(const QDate& d) { return d.toString(QStringLiteral("MM/dd/yyyy")) + QStringLiteral(" 00:00"); }

// A copy of a dated service under another code, kind and extra-service mark.
void CopiarServicio(PlanificacionDePrueba& p, const QString& id, const QString& codigo, const QString& tipo, int refuerzo)
{
    // The columns are read from the table itself, so the copy carries all of them without a list
    // to keep here. ServicioId is left out to let the new row get its own.
    const QStringList columnas =
        p.Valor("SELECT group_concat(name) FROM pragma_table_info('Servicios') WHERE name <> 'ServicioId'").split(',');
    // One expression per column, in the same order as the names. A column's own name copies its
    // value from the source row and a literal replaces it: for D001, Servicio becomes 'D001' while
    // Fecha stays Fecha. The copy is marked as not put on sale by the job.
    QStringList valores;
    for (const QString& c : columnas)
        valores << (c == "Servicio" ? "'" + codigo + "'"
                    : c == "Tipo"   ? "'" + tipo + "'"
                    : c == "Refuerzo" ? QString::number(refuerzo)
                    : c == "PuestaAutomatica" ? QString("0")
                                              : c);
    p.Sql("INSERT INTO Servicios (" + columnas.join(',') + ") SELECT " + valores.join(',') + " FROM Servicios WHERE ServicioId = "
          + id);
}

// Drives the two dialogs against the fixture's database and checks them at three levels: what the
// fields show, which calls were sent and what the tables hold afterwards. Some tests set the dates
// from code and others type them as a user would, since both ways must set off the same rules. The
// fixture comes first in every test that opens a dialog, because loading already queries the
// server.
class PruebaPuestaVentaAutomatica : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void elDesfasajeDeLaVuelta_data()
    {
        // The rows add up to one rule: the whole days of the journey, plus one when the outbound
        // does not leave earlier in the day than the return. 1.0 with 08:00 and 20:00 gives 1, and
        // with 22:00 and 06:00 gives 2.
        QTest::addColumn<double>("dias");
        QTest::addColumn<QString>("ida");
        QTest::addColumn<QString>("vuelta");
        QTest::addColumn<int>("desfasaje");
        QTest::newRow("ida antes que la vuelta") << 1.0 << "08:00" << "20:00" << 1;
        QTest::newRow("ida de noche") << 1.0 << "22:00" << "06:00" << 2;
        // Equal hours do not count as leaving first, so the extra day is added: 1 + 1.
        QTest::newRow("a la misma hora") << 1.0 << "06:00" << "06:00" << 2;
        // Half a day counts as no whole day, and the later departure adds one: 0 + 1.
        QTest::newRow("medio día de viaje") << 0.5 << "22:00" << "06:00" << 1;
        // Shows two things at once. 2.7 is cut to 2, not rounded to 3. And the hours are compared
        // as times: as text "8:00" would sort after "20:00" and add a day.
        QTest::newRow("horas sin cero") << 2.7 << "8:00" << "20:00" << 2;
    }
    void elDesfasajeDeLaVuelta()
    {
        QFETCH(double, dias);
        QFETCH(QString, ida);
        QFETCH(QString, vuelta);
        QFETCH(int, desfasaje);
        // A static function of its three arguments, so neither a dialog nor the database is
        // needed.
        QCOMPARE(Dialogo::Desfasaje(dias, ida, vuelta), desfasaje);
    }

    // A pair: its headings, both calendars, the stored settings of both models.
    void cargaLosAjustesDeUnPar()
    {
        PlanificacionDePrueba p;
        auto w = AbrirPar();
        QCOMPARE(w->lblTitulo[1]->text(), QString("Servicio IDA"));
        QCOMPARE(w->lblServicio->text(), QString("1001"));
        QCOMPARE(w->lblServicioVta->text(), QString("1002"));
        QCOMPARE(w->lblCalendario[0]->text(), QString("Dias puestos a la venta (Ida)"));
        QVERIFY(!w->SSMonth2->isHidden());
        // The number of days by which the return's start may move past its earliest date;
        // elComienzoDeLaVuelta finds it again as the field's maximum.
        QCOMPARE(w->MaxDiasParaLaVuelta(), 3);
        QVERIFY(w->optPuestaAutomaticaHabilitar->isChecked());
        QVERIFY(!w->fraHabilitar->isHidden());
        QVERIFY(!w->fraHabilitarVuelta->isHidden());
        // The command to run the job stays hidden until the gesture tested in
        // correrElProcesoAhora.
        QVERIFY(w->cmdCorrerProceso->isHidden());
        // Reads the expected date from the table in the dialog's format, so no fixed date is
        // written here. arg() replaces just %1 and %2, and leaves %d, %m and %Y for strftime.
        auto guardada = [&](const char* columna, const char* modelo) {
            return p.Valor(QStringLiteral("SELECT strftime('%d/%m/%Y', %1) FROM ModelosPVAutomatica WHERE Modelo = '%2'")
                               .arg(QLatin1String(columna), QLatin1String(modelo)));
        };
        QCOMPARE(w->fpFechaProcesoDesde->text(), guardada("FechaProcesoDesde", "1001"));
        QCOMPARE(w->fpFechaServicioDesde->text(), guardada("FechaServicioDesde", "1001"));
        QCOMPARE(w->fpFechaServicioHasta->text(), guardada("FechaServicioHasta", "1001"));
        QCOMPARE(w->lblUltimoProceso->text(), guardada("FechaControlProceso", "1001"));
        QCOMPARE(w->fpFechaServicioDesdeVuelta->text(), guardada("FechaServicioDesde", "1002"));
        QCOMPARE(w->fpFechaServicioHastaVuelta->text(), guardada("FechaServicioHasta", "1002"));
        QCOMPARE(w->lblUltimoProcesoVinculado->text(), guardada("FechaControlProceso", "1002"));
        QCOMPARE(w->lblAltaUsuario->text(), QString("SUPERV"));

        // Opened from its return the headings swap.
        auto v = Abrir("1002", "1001", false, true, "08:00", "07:30");
        // Opened from 1002, the labels still show 1001 as the outbound: they go by direction, not
        // by the model the dialog was opened from.
        QCOMPARE(v->lblServicio->text(), QString("1001"));
        QCOMPARE(v->lblServicioVta->text(), QString("1002"));
    }

    // A single model never set up: no option, today's defaults, one call with the switch off.
    void unModeloSinAjustes()
    {
        PlanificacionDePrueba p;
        auto w = Abrir("4005", "", true, false, "23:55", "");
        const QDate hoy = RelojSistema::Hoy();
        QCOMPARE(w->lblTitulo[1]->text(), QString("Servicio"));
        QCOMPARE(w->lblCalendario[0]->text(), QString("Dias puestos a la venta"));
        QVERIFY(w->SSMonth2->isHidden());
        QVERIFY(w->fraHabilitarVuelta->isHidden());
        // Neither option is marked, which tells a model never set up from one switched off. Saving
        // it like this still sends "0" below.
        QVERIFY(!w->optPuestaAutomaticaHabilitar->isChecked());
        QVERIFY(!w->optPuestaAutomaticaDeshabilitar->isChecked());
        QCOMPARE(w->fpFechaProcesoDesde->Fecha(), hoy);
        QCOMPARE(w->fpFechaServicioDesde->Fecha(), hoy);
        QCOMPARE(w->fpFechaServicioHasta->Fecha(), hoy.addMonths(1));
        // The start of a single model reaches up to the field's far limit, unlike a return's
        // start, which has a few days to move in.
        QVERIFY(w->fpFechaServicioDesde->Maximo() == QDate(2079, 6, 6));
        // Emptied once the dialog has loaded, so that what is counted below was sent by the click.
        p.odbc.Textos.clear();
        Activar(w.get());
        w->cmdAceptar->click();
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
        const auto llamadas = p.Llamadas("Modelos_PVAutomatica_Actualizar2");
        QCOMPARE(llamadas.size(), 1);
        // In order: company, model, switch, start of the process, start and end of the service, an
        // empty value and the user. The dates are sent even with the switch off.
        QCOMPARE(llamadas[0].argumentos, (QStringList{"ZOL", "4005", "0", Argumento(hoy), Argumento(hoy),
                                                      Argumento(hoy.addMonths(1)), "", "SUPERV"}));
        // After a save the dialog hides and reports that it was not cancelled; closing it with the
        // cancel button gives true.
        QVERIFY(!w->Cancelar());
        QVERIFY(w->isHidden());
        // The model had no settings before, so reading "0" also shows that the save created its
        // row.
        QCOMPARE(p.Valor("SELECT PuestaAutomatica FROM ModelosPVAutomatica WHERE Modelo = '4005'"), QString("0"));
    }

    // The return starts with the outbound when the outbound leaves first,
    // the journey's days later when not: at the same hour it does not leave
    // first. The outbound's dates typed; the return's saved as shown.
    void elComienzoDeLaVuelta_data()
    {
        // The hour decides just whether the outbound leaves first. If so, both directions start on
        // the same day; if not, the return starts one day later for this pair.
        QTest::addColumn<QString>("ida");
        QTest::addColumn<QString>("vuelta");
        QTest::addColumn<int>("comienzo");   // days after the outbound's start
        QTest::newRow("ida 08:00 y vuelta 20:00") << "08:00" << "20:00" << 0;
        QTest::newRow("ida 22:00 y vuelta 06:00") << "22:00" << "06:00" << 1;
        // Compared as text, "7:30" would sort after "20:00" and push the return to the next day.
        QTest::newRow("horas sin el cero") << "7:30" << "20:00" << 0;
        // With the two rows that follow, this fixes the limit to the minute: 07:59 against 08:00
        // gives 0, while 08:00 and 08:01 give 1.
        QTest::newRow("ida un minuto antes") << "07:59" << "08:00" << 0;
        QTest::newRow("a la misma hora") << "08:00" << "08:00" << 1;
        QTest::newRow("a la misma hora, sin el cero") << "8:00" << "08:00" << 1;
        QTest::newRow("ida un minuto después") << "08:01" << "08:00" << 1;
        QTest::newRow("a medianoche las dos") << "00:00" << "00:00" << 1;
    }
    void elComienzoDeLaVuelta()
    {
        QFETCH(QString, ida);
        QFETCH(QString, vuelta);
        QFETCH(int, comienzo);
        PlanificacionDePrueba p;
        auto w = AbrirPar(ida, vuelta);
        QVERIFY(Usuario::Mostrar(w.get()));
        QVERIFY(Usuario::EscribirSobre(w->fpFechaServicioHasta, Dia(Periodo(10))));
        QVERIFY(Usuario::Tab());
        QVERIFY(Usuario::EscribirSobre(w->fpFechaServicioDesde, Dia(Periodo(0))));
        QVERIFY(Usuario::Tab());
        // With an offset of 1 the return starts on day 1, may be moved up to day 4 and ends on day
        // 11, so it keeps the ten days of the outbound's period.
        const QDate vueltaDesde = Periodo(comienzo);
        QCOMPARE(w->fpFechaServicioDesdeVuelta->text(), Dia(vueltaDesde));
        QCOMPARE(w->fpFechaServicioDesdeVuelta->Minimo(), vueltaDesde);
        QCOMPARE(w->fpFechaServicioDesdeVuelta->Maximo(), vueltaDesde.addDays(3));
        QCOMPARE(w->fpFechaServicioHastaVuelta->text(), Dia(vueltaDesde.addDays(10)));
        QVERIFY(Usuario::EscribirSobre(w->fpFechaProcesoDesde, Dia(Periodo(-9))));
        QVERIFY(Usuario::Tab());
        // The start of the process passes to the return as it is, with no offset: it is the day
        // the job begins, not a day of travel.
        QCOMPARE(w->fpFechaProcesoDesdeVuelta->text(), Dia(Periodo(-9)));
        QVERIFY(Usuario::Pulsar(w->cmdAceptar));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
        QVERIFY(w->isHidden());
        // Reads the return's row from the table, to show that the dates worked out on screen are
        // the ones stored.
        QCOMPARE(p.Valor("SELECT date(FechaServicioDesde) || ' ' || date(FechaServicioHasta) FROM ModelosPVAutomatica "
                         "WHERE Modelo = '1002'"),
                 vueltaDesde.toString(Qt::ISODate) + " " + vueltaDesde.addDays(10).toString(Qt::ISODate));
    }

    // The return's end and last processed day follow; "=" ties the outbound's end to its start.
    void losDiasDeLaVueltaSiguenALaIda()
    {
        PlanificacionDePrueba p;
        auto w = AbrirPar("08:00", "20:00");
        // Setting a date from code sets off the same rules as typing it, so the dialog need not be
        // shown here.
        w->fpFechaServicioDesde->SetFecha(Periodo(0));
        w->fpFechaServicioHasta->SetFecha(Periodo(10));
        w->fpFechaServicioDesdeVuelta->SetFecha(Periodo(2));
        // The outbound runs from day 0 to day 10. Moving the return's start to day 2 moves its end
        // to 10 + 2.
        QCOMPARE(w->fpFechaServicioHastaVuelta->text(), Dia(Periodo(12)));
        // The outbound's end drops to its start, day 0, and the return's end follows with the same
        // two days of difference.
        w->cmdIgual->click();
        QCOMPARE(w->fpFechaServicioHasta->text(), Dia(Periodo(0)));
        QCOMPARE(w->fpFechaServicioHastaVuelta->text(), Dia(Periodo(2)));

        // The label is written by hand and the change of the return's start then carries it over:
        // day 5 plus an offset of 1 is day 6.
        w->lblUltimoProceso->setText(Dia(Periodo(5)));
        w->fpFechaServicioDesdeVuelta->SetFecha(Periodo(1));
        QCOMPARE(w->lblUltimoProcesoVinculado->text(), Dia(Periodo(6)));
        w->lblUltimoProceso->clear();
        // The start has to change again after the label is cleared, since that change is what
        // brings the empty value to the return.
        w->fpFechaServicioDesdeVuelta->SetFecha(Periodo(0));
        QVERIFY(w->lblUltimoProcesoVinculado->text().isEmpty());

        // Without a service start the return has none either, and no least date.
        w->fpFechaServicioDesde->SetFecha(QDate());
        QVERIFY(w->fpFechaServicioDesdeVuelta->text().isEmpty());
        QVERIFY(w->fpFechaServicioHastaVuelta->text().isEmpty());
        // With no outbound start to count from, the lower limit goes back to the field's general
        // one, so that no old limit remains.
        QCOMPARE(w->fpFechaServicioDesdeVuelta->Minimo(), QDate(1900, 1, 1));
    }

    // A return start past its range, or none, goes back to the earliest one allowed.
    void elComienzoDeLaVueltaFueraDeRango_data()
    {
        // With the outbound on day 0 and leaving first, the return may start from day 0 to day 3.
        // Day 4 falls just past that range, day -1 just before it, and the empty text stands for
        // no date.
        QTest::addColumn<QString>("tipeado");
        QTest::newRow("cuatro días después") << Dia(Periodo(4));
        QTest::newRow("antes del mínimo") << Dia(Periodo(-1));
        QTest::newRow("sin fecha") << "";
    }
    void elComienzoDeLaVueltaFueraDeRango()
    {
        QFETCH(QString, tipeado);
        PlanificacionDePrueba p;
        auto w = AbrirPar("08:00", "20:00");
        w->fpFechaServicioDesde->SetFecha(Periodo(0));
        // The focus changes below need an active window; without it the field would not receive or
        // lose the focus.
        Activar(w.get());
        w->fpFechaServicioDesdeVuelta->setFocus();
        w->fpFechaServicioDesdeVuelta->setText(tipeado);
        // First way out of the field: the Return key corrects the date while the focus stays
        // there.
        QTest::keyClick(w->fpFechaServicioDesdeVuelta, Qt::Key_Return);
        QCOMPARE(w->fpFechaServicioDesdeVuelta->text(), Dia(Periodo(0)));
        // The correction replaced the text, so the wrong date is put back before trying the second
        // way out, which is moving the focus to another field.
        w->fpFechaServicioDesdeVuelta->setText(tipeado);
        w->fpFechaProcesoDesde->setFocus();
        // Lets pending events run, so that whatever leaving the field sets off is done before the
        // date is read.
        QApplication::processEvents();
        QCOMPARE(w->fpFechaServicioDesdeVuelta->Fecha(), Periodo(0));
        // The date is put right silently, with no message to the user.
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
    }

    void losControlesAntesDeGrabar_data()
    {
        // Holds the object name of the field to empty, which findChild must be able to find: the
        // result is used without asking whether it is null. An empty name selects the case of the
        // end before the start.
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("sin comienzo de servicio") << "fpFechaServicioDesde"
                                                  << "Debe ingresar una fecha válida para el inicio de la fecha del servicio";
        QTest::newRow("sin comienzo de proceso") << "fpFechaProcesoDesde"
                                                 << "Debe ingresar una fecha válida para el incio del proceso";
        QTest::newRow("sin fin de servicio") << "fpFechaServicioHasta"
                                             << "Debe ingresar una fecha válida para el fin de la fecha del servicio";
        QTest::newRow("fin antes del comienzo") << ""
                                                << "La fecha de inicio para servicios debe ser menor o igual que la fecha hasta";
    }
    void losControlesAntesDeGrabar()
    {
        QFETCH(QString, campo);
        QFETCH(QString, mensaje);
        PlanificacionDePrueba p;
        auto w = AbrirPar();
        // One day before the start is the nearest wrong value. The same day is allowed, and it is
        // what the "=" button sets.
        if (campo.isEmpty())
            w->fpFechaServicioHasta->SetFecha(w->fpFechaServicioDesde->Fecha().addDays(-1));
        else
            w->findChild<fpDateTime*>(campo)->SetFecha(QDate());
        p.odbc.Textos.clear();
        Activar(w.get());
        w->cmdAceptar->click();
        // Exactly one message: the first check that fails ends the save.
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
        // The refusal comes before anything is sent, and the window stays open for the user to
        // correct the date.
        QVERIFY(p.Llamadas("Modelos_PVAutomatica_Actualizar2").isEmpty());
        QVERIFY(w->isVisible());
        // With the sale switched off nothing is checked.
        Pruebas::LimpiarGanchos();
        // The wrong date is still in its field, now hidden. The save goes through because
        // switching the sale off leaves out the date checks.
        w->optPuestaAutomaticaDeshabilitar->click();
        QVERIFY(w->fraHabilitar->isHidden());
        w->cmdAceptar->click();
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
        // One call for each model of the pair. No call had been sent before, so the two belong to
        // this click.
        QCOMPARE(p.Llamadas("Modelos_PVAutomatica_Actualizar2").size(), 2);
    }

    // A pair saves the outbound's dates with its model and the return's with the other.
    void grabaLosDosModelos()
    {
        PlanificacionDePrueba p;
        auto w = AbrirPar("08:00", "20:00");
        w->fpFechaProcesoDesde->SetFecha(Periodo(-9));
        w->fpFechaServicioDesde->SetFecha(Periodo(0));
        w->fpFechaServicioHasta->SetFecha(Periodo(10));
        w->fpFechaServicioDesdeVuelta->SetFecha(Periodo(1));
        // Leaves the outbound without a last processed day. The change of the return's start just
        // below then empties the return's too, which is why the start is set twice, to day 1 and
        // then to day 2.
        w->lblUltimoProceso->clear();
        w->fpFechaServicioDesdeVuelta->SetFecha(Periodo(2));
        p.odbc.Textos.clear();
        Activar(w.get());
        w->cmdAceptar->click();
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
        const auto llamadas = p.Llamadas("Modelos_PVAutomatica_Actualizar2");
        QCOMPARE(llamadas.size(), 2);
        // The outbound goes first, with its own period from day 0 to day 10.
        QCOMPARE(llamadas[0].argumentos, (QStringList{"ZOL", "1001", "1", Argumento(Periodo(-9)), Argumento(Periodo(0)),
                                                      Argumento(Periodo(10)), "", "SUPERV"}));
        // The return shares the start of the process, and its period is moved by two days: from
        // day 2 to day 12.
        QCOMPARE(llamadas[1].argumentos, (QStringList{"ZOL", "1002", "1", Argumento(Periodo(-9)), Argumento(Periodo(2)),
                                                      Argumento(Periodo(12)), "", "SUPERV"}));
        QVERIFY(!w->Cancelar());
        QVERIFY(w->isHidden());
        QCOMPARE(p.Valor("SELECT date(FechaServicioHasta) FROM ModelosPVAutomatica WHERE Modelo = '1002'"),
                 Periodo(12).toString(Qt::ISODate));
        // Saving also adds a row to the history; exactly one for this start shows that the save
        // was recorded once.
        QCOMPARE(p.Valor("SELECT count(*) FROM ModelosPVAutomaticaHistorico WHERE Modelo = '1002' "
                         "AND date(FechaServicioDesde) = '" + Periodo(2).toString(Qt::ISODate) + "'"),
                 QString("1"));
    }

    // A pair is checked and saved whole: the outbound's refusal stores the return neither.
    void laNegativaDeLaIdaDetieneLaGrabacion()
    {
        PlanificacionDePrueba p;
        // Cancelled before the dialog opens, directly in the table, so the refusal must come from
        // the state of the model and not from the dates.
        p.Sql("UPDATE Modelos SET Anulado = 1 WHERE Empresa = 'ZOL' AND Modelo = '1001'");
        auto w = AbrirPar();
        // A print of each table, taken before the save. Comparing them all afterwards shows that
        // nothing was written anywhere, not even for the return.
        const auto antes = p.servidor.Huellas();
        QVERIFY(Usuario::Mostrar(w.get()));
        QVERIFY(Usuario::Pulsar(w->cmdAceptar));
        QCOMPARE(Pruebas::TomarTextosMostrados(),
                 QStringList{"No se puede habilitar la puesta a la venta automática de un modelo anulado"});
        QCOMPARE(p.servidor.Huellas(), antes);
        QVERIFY(w->isVisible());
        // The refused dialog is still usable: it closes with the cancel button and then reports
        // itself as cancelled.
        QVERIFY(Usuario::Pulsar(w->cmdCancelar));
        QVERIFY(w->Cancelar());
        QVERIFY(w->isHidden());
    }

    // When the server refuses the return, the outbound keeps what was stored
    // (the pair's periods still match) and the window what the user typed,
    // to be saved again once the return can be.
    void unaVueltaRechazadaNoGrabaLaIda_data()
    {
        // Chooses how the refusal comes about: an error set for the return's call, or the model
        // cancelled in the table when the procedure is about to run.
        QTest::addColumn<bool>("otroUsuario");
        QTest::newRow("el servidor rechaza la vuelta") << false;
        QTest::newRow("otro usuario anula la vuelta mientras tanto") << true;
    }
    void unaVueltaRechazadaNoGrabaLaIda()
    {
        QFETCH(bool, otroUsuario);
        PlanificacionDePrueba p;
        auto w = AbrirPar("07:30", "08:00");
        QVERIFY(Usuario::Mostrar(w.get()));
        // The order matters: the outbound's start sets the return's anew, so the return's own
        // start is typed last. With these hours it may go from 10/05 to 13/05, and 12/05 falls
        // inside.
        const QList<std::pair<fpDateTime*, const char*>> tipeo = {{w->fpFechaProcesoDesde, "01/05/2027"},
                                                                  {w->fpFechaServicioDesde, "10/05/2027"},
                                                                  {w->fpFechaServicioHasta, "20/05/2027"},
                                                                  {w->fpFechaServicioDesdeVuelta, "12/05/2027"}};
        for (const auto& [campo, fecha] : tipeo) {
            QVERIFY(Usuario::EscribirSobre(campo, QLatin1String(fecha)));
            QVERIFY(Usuario::Tab());
        }
        // The return keeps the length of the outbound's period: two days later at the start, so
        // 20/05 becomes 22/05.
        QCOMPARE(w->fpFechaServicioHastaVuelta->text(), QString("22/05/2027"));
        const auto antes = p.servidor.Huellas();
        // One template for both uses: 1 cancels the return, 0 brings it back for the second save.
        const QString anulada = QStringLiteral("UPDATE Modelos SET Anulado = %1 WHERE Empresa = 'ZOL' AND Modelo = '1002'");
        const QString mensaje = otroUsuario ? "No se puede habilitar la puesta a la venta automática de un modelo anulado"
                                            : "El modelo de vuelta no se puede grabar";
        // Held as optionals so that just one of them is set, and so that it can be taken away
        // halfway through the test. The refusal looks at the second argument, the model, so the
        // outbound's call is let through and the return's is stopped.
        std::optional<RechazoServidor> rechazo;
        std::optional<AntesDeLlamada> otro;
        if (otroUsuario)
            otro.emplace("Modelos_PVAutomatica_Actualizar2", [&] { p.Sql(anulada.arg(1)); });
        else
            rechazo.emplace("Modelos_PVAutomatica_Actualizar2", mensaje, RechazoServidor::Forma::Error)
                .Cuando([](const QStringList& a) { return a.value(1) == "1002"; });
        QVERIFY(Usuario::Pulsar(w->cmdAceptar));
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{mensaje});
        const auto despues = p.servidor.Huellas();
        // Compares the two settings tables and not all of them, because in the second case the
        // other user's change to Modelos is itself a difference.
        for (const char* tabla : {"ModelosPVAutomatica", "ModelosPVAutomaticaHistorico"})
            QCOMPARE(despues.value(tabla), antes.value(tabla));
        QVERIFY(w->isVisible());
        // The window must keep what was typed, since the second save below sends it without typing
        // it again.
        for (const auto& [campo, fecha] : tipeo)
            QCOMPARE(campo->text(), QLatin1String(fecha));

        // Both go before the second save, or the return would be refused again.
        otro.reset();
        rechazo.reset();
        // In the case of the server's error the model was not cancelled, and setting 0 changes
        // nothing there.
        p.Sql(anulada.arg(0));
        QVERIFY(Usuario::Pulsar(w->cmdAceptar));
        QVERIFY(Pruebas::TomarTextosMostrados().isEmpty());
        QVERIFY(w->isHidden());
        QVERIFY(!w->Cancelar());
        auto guardada = [&](const char* modelo) {
            return p.Valor(QStringLiteral("SELECT date(FechaServicioDesde) || ' ' || date(FechaServicioHasta) "
                                          "FROM ModelosPVAutomatica WHERE Modelo = '%1'").arg(QLatin1String(modelo)));
        };
        // The dates typed at the beginning, stored whole at the second attempt: 10 to 20 May for
        // the outbound, 12 to 22 May for the return.
        QCOMPARE(guardada("1001"), QString("2027-05-10 2027-05-20"));
        QCOMPARE(guardada("1002"), QString("2027-05-12 2027-05-22"));
    }

    // "&Buscar" paints each model's days by how they were made; the outbound's go to the first calendar.
    void losCalendariosDeLosDiasEnVenta()
    {
        PlanificacionDePrueba p;
        // Takes the start of the month from the database's clock, the earliest day the searches
        // below may use.
        const QString primero = p.Valor("SELECT date(getdate(), 'start of month')");
        // Finds the first day of a model that meets a condition, leaving out the services in state
        // 'SE'. With no such day min() is null and the date invalid, which is checked before going
        // on.
        auto dia = [&](const char* modelo, const char* condicion) {
            return QDate::fromString(p.Valor(QStringLiteral("SELECT min(date(Fecha)) FROM Servicios WHERE Servicio = '%1' "
                                                            "AND Estado <> 'SE' AND date(Fecha) >= '%2' AND %3")
                                                 .arg(QLatin1String(modelo), primero, QLatin1String(condicion))),
                                     Qt::ISODate);
        };
        const QDate manual = dia("1001", "PuestaAutomatica = 0");
        const QDate automatica = dia("1001", "PuestaAutomatica = 1");
        // Any day of the return will do, however it was made, so the condition is always true.
        const QDate vuelta = dia("1002", "1 = 1");
        QVERIFY(manual.isValid() && automatica.isValid() && vuelta.isValid());
        // A split, an occasional and an additional service on three later days of the 1001.
        const QList<std::tuple<QDate, QString, QString, int>> extras = {
            {automatica.addDays(1), "D001", "DE", 0}, {automatica.addDays(2), "E001", "EV", 0}, {automatica.addDays(3), "A001", "NO", 1}};
        for (const auto& [d, codigo, tipo, refuerzo] : extras)
            CopiarServicio(p, p.Valor("SELECT ServicioId FROM Servicios WHERE Servicio = '1001' AND date(Fecha) = '"
                                      + d.toString(Qt::ISODate) + "'"),
                           codigo, tipo, refuerzo);

        // Opened from the return, so that painting the outbound on the first calendar cannot be a
        // matter of which model comes first.
        auto w = Abrir("1002", "1001", false, true, "08:00", "07:30");
        QCOMPARE(w->SSMonth1->PrimeraFecha(), QDate(RelojSistema::Hoy().year(), RelojSistema::Hoy().month(), 1));
        // A mark of an earlier search goes.
        w->SSMonth1->SetEstiloDia(RelojSistema::Hoy().addDays(-40), "E");
        // The mark was set 40 days back, which is always before the current month, so no service
        // searched for here can repaint that day.
        w->Buscar();
        // The days made by hand and those made by the job differ in both style and colour; the
        // split and the occasional service then have colours of their own.
        QCOMPARE(w->SSMonth1->EstiloDia(manual), QString("P"));
        QCOMPARE(w->SSMonth1->ColorDia(manual), QColor(255, 192, 192));
        QCOMPARE(w->SSMonth1->EstiloDia(automatica), QString("U"));
        QCOMPARE(w->SSMonth1->ColorDia(automatica), QColor(192, 255, 255));
        QCOMPARE(w->SSMonth1->ColorDia(automatica.addDays(1)), QColor(192, 255, 192));
        QCOMPARE(w->SSMonth1->ColorDia(automatica.addDays(2)), QColor(255, 255, 192));
        // An additional service marks its day and leaves its colour.
        QCOMPARE(w->SSMonth1->EstiloDia(automatica.addDays(3)), QString("U"));
        QCOMPARE(w->SSMonth1->LeyendaDia(automatica.addDays(3)), QString("___"));
        QCOMPARE(w->SSMonth1->AyudaDia(automatica.addDays(3)), QString("Adicional"));
        QVERIFY(w->SSMonth1->EstiloDia(RelojSistema::Hoy().addDays(-40)).isEmpty());
        QVERIFY(!w->SSMonth2->EstiloDia(vuelta).isEmpty());
        // The additional service belongs to the outbound and must not leave its mark on the
        // return's calendar.
        QVERIFY(w->SSMonth2->LeyendaDia(automatica.addDays(3)).isEmpty());
        const auto llamadas = p.Llamadas("Servicios_PVAutomatica_Fechas");
        QCOMPARE(llamadas.size(), 2);
        // The model the dialog was opened from is asked for first, though its days go to the
        // second calendar: the order of the calls and the place of the answers are independent.
        QCOMPARE(llamadas[0].argumentos, (QStringList{"ZOL", "1002"}));
        QCOMPARE(llamadas[1].argumentos, (QStringList{"ZOL", "1001"}));
    }

    // The history of the outbound goes to the first grid; a row switched off shows only its first and last two columns.
    void elHistorico()
    {
        PlanificacionDePrueba p;
        frmModelosPVAutomaticaHistorico h;
        h.Empresa = "ZOL";
        h.Servicio = "1002";
        h.ServicioVinculado = "1001";
        h.EsIda = false;
        h.EsIdaVuelta = true;
        // As in the settings dialog, the fields are set before loading, which reads them.
        h.Cargar();
        QCOMPARE(h.lblServicio->text(), QString("1001"));
        QCOMPARE(h.lblServicioVuelta->text(), QString("1002"));
        const auto llamadas = p.Llamadas("Modelos_PVAutomatica_Historico_Consulta");
        QCOMPARE(llamadas.size(), 2);
        // The opened model is queried first, here the return, and its rows must still end up in
        // the return's grid.
        QCOMPARE(llamadas[0].argumentos, (QStringList{"ZOL", "1002"}));
        vaSpread* g = h.grdHistoricoVuelta;
        QCOMPARE(g->MaxCols(), 7);
        int apagadas = 0;
        for (int f = 1; f <= g->MaxRows(); ++f) {
            // The first column holds the switch, and its value decides which of the other columns
            // may be filled.
            const bool encendida = g->GetText(1, f).trimmed() == "1";
            apagadas += encendida ? 0 : 1;
            if (!encendida) {
                // Columns 2 to 5 must be blank in a row switched off, while 6 and 7 are filled in.
                for (int c = 2; c <= 5; ++c)
                    QVERIFY(g->GetText(c, f).isEmpty());
                QVERIFY(!g->GetText(6, f).isEmpty());
                QVERIFY(!g->GetText(7, f).isEmpty());
            } else {
                QVERIFY(!g->GetText(2, f).isEmpty());
            }
        }
        // Asks for at least one row switched off; otherwise the loop could pass without testing
        // that branch.
        QVERIFY(apagadas > 0);
        QVERIFY(h.grdHistorico->MaxRows() > 0);

        // A single model, with the flags for the pair left as they are by default: the second grid
        // is hidden and the first has its headings but no rows.
        frmModelosPVAutomaticaHistorico solo;
        solo.Empresa = "ZOL";
        solo.Servicio = "4005";
        solo.Cargar();
        QVERIFY(solo.grdHistoricoVuelta->isHidden());
        QCOMPARE(solo.grdHistorico->MaxRows(), 0);
        QCOMPARE(solo.grdHistorico->GetText(1, 0), QString("Hab."));
    }

    // Shift+Ctrl and the right button reveal the command to the user who holds its right; it runs the job and reloads.
    void correrElProcesoAhora()
    {
        PlanificacionDePrueba p;
        // First without the right: the complete gesture must leave the command hidden.
        auto sin = AbrirPar();
        QVERIFY(Usuario::Mostrar(sin.get()));
        // The button with two keys held: the helper's click carries none.
        QTest::mouseRelease(sin->fraPuesta, Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier);
        QVERIFY(sin->cmdCorrerProceso->isHidden());

        // The number 900 joins the two entries: one gives the action its name, the other grants it
        // to the user. Both are added before the second dialog opens.
        p.seguridad.ListaAcciones << ClsRama{0, 900, QStringLiteral("Correr Proceso Puesta Automática")};
        p.seguridad.PermisosUsuario << ClsRama{3, 900, QString()};
        auto w = AbrirPar();
        QVERIFY(Usuario::Mostrar(w.get()));
        // One key is not enough: with Ctrl alone the command stays hidden, even for a user who
        // holds the right.
        QTest::mouseRelease(w->fraPuesta, Qt::RightButton, Qt::ControlModifier);
        QVERIFY(w->cmdCorrerProceso->isHidden());
        QTest::mouseRelease(w->fraPuesta, Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier);
        QVERIFY(!w->cmdCorrerProceso->isHidden());

        // The server runs it for the session's user only when that user holds the right.
        const QString clave = p.Valor("SELECT Clave FROM Usuarios WHERE Usuario = 'SUPERV'");
        // The lists above reveal the command in the dialog, but the server checks the session's
        // user on its own, so the session has to be logged in too.
        QVERIFY(p.app.ConsultarSQLMR(true, Llamada::ConRetorno("Login4").Texto("SUPERV").Texto(clave).Texto("RET001").Texto("1"),
                                     false));
        const QString hasta = p.Valor("SELECT date(FechaServicioHasta) FROM ModelosPVAutomatica WHERE Modelo = '1001'");
        const QString antes = p.Valor("SELECT count(*) FROM Servicios WHERE Servicio = '1001'");
        // An old date that the job would not produce. When it is replaced at the end, the dialog
        // has read the settings again.
        w->lblUltimoProceso->setText("01/01/2000");
        QVERIFY(Usuario::Pulsar(w->cmdCorrerProceso));
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
        // Compared as numbers: as text, "99" would be greater than "100".
        QVERIFY(p.Valor("SELECT count(*) FROM Servicios WHERE Servicio = '1001'").toInt() > antes.toInt());
        // The job went as far as the last day set for the model and noted that day as processed.
        QCOMPARE(p.Valor("SELECT date(FechaControlProceso) FROM ModelosPVAutomatica WHERE Modelo = '1001'"), hasta);
        QCOMPARE(w->lblUltimoProceso->text(), QDate::fromString(hasta, Qt::ISODate).toString("dd/MM/yyyy"));
    }

    // The job refused by the server (an error of its own, or its check of
    // the right when another administrator took it away meanwhile): the
    // refusal alone, no service put on sale, the last processed day as it
    // was, and the window open.
    void elProcesoRechazadoPorElServidor_data()
    {
        // Both rows expect the same outcome and differ in where the refusal arises: an error set
        // for the call, or the right deleted in the database.
        QTest::addColumn<bool>("sinDerecho");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("el servidor lo rechaza") << false << "Otro proceso de puesta a la venta está en curso";
        QTest::newRow("otro administrador quita el derecho")
            << true << "No tiene permiso para correr el proceso de puesta a la venta automática";
    }
    void elProcesoRechazadoPorElServidor()
    {
        QFETCH(bool, sinDerecho);
        QFETCH(QString, mensaje);
        PlanificacionDePrueba p;
        p.seguridad.ListaAcciones << ClsRama{0, 900, QStringLiteral("Correr Proceso Puesta Automática")};
        p.seguridad.PermisosUsuario << ClsRama{3, 900, QString()};
        const QString clave = p.Valor("SELECT Clave FROM Usuarios WHERE Usuario = 'SUPERV'");
        // Logged in as a user who holds the right, so in the second row the refusal is due to its
        // removal and not to a missing login.
        QVERIFY(p.app.ConsultarSQLMR(true, Llamada::ConRetorno("Login4").Texto("SUPERV").Texto(clave).Texto("RET001").Texto("1"),
                                     false));
        auto w = AbrirPar();
        QVERIFY(Usuario::Mostrar(w.get()));
        // The button with two keys held: the helper's click carries none.
        QTest::mouseRelease(w->fraPuesta, Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier);
        const QString servicios = "SELECT count(*) FROM Servicios WHERE Servicio IN ('1001', '1002')";
        // group_concat skips nulls, so coalesce gives each model its place in the text, and a date
        // that appears or disappears shows as a difference.
        const QString control = "SELECT group_concat(coalesce(FechaControlProceso, ''), '|') FROM ModelosPVAutomatica "
                                "WHERE Modelo IN ('1001', '1002')";
        const QString antes = p.Valor(servicios), controlAntes = p.Valor(control);
        const QString ultimo = w->lblUltimoProceso->text();
        {
            // The block limits the life of both objects to the click, so they are gone before the
            // checks below query the database.
            std::optional<RechazoServidor> r;
            std::optional<AntesDeLlamada> otro;
            if (sinDerecho)
                otro.emplace("TS_Servicios_PuestaV_Automatica", [&] {
                    // Runs when the procedure is called, after the dialog has already revealed the
                    // command, so the server's own check is the one that has to refuse.
                    p.Sql("DELETE FROM Seguridad_PermisosPersonal WHERE Accion IN (SELECT Accion FROM Seguridad_Acciones "
                          "WHERE Descripcion = 'Correr Proceso Puesta Automática')");
                });
            else
                r.emplace("TS_Servicios_PuestaV_Automatica", mensaje, RechazoServidor::Forma::Error);
            QVERIFY(Usuario::Pulsar(w->cmdCorrerProceso));
        }
        // The server's text alone, with no second message from the dialog on top of it.
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
        QCOMPARE(p.Valor(servicios), antes);
        QCOMPARE(p.Valor(control), controlAntes);
        // The label still shows the day read before the click, in line with the unchanged table.
        QCOMPARE(w->lblUltimoProceso->text(), ultimo);
        QVERIFY(w->isVisible());
    }
};

} // namespace tst_PuestaVentaAutomaticaInterno

using tst_PuestaVentaAutomaticaInterno::PruebaPuestaVentaAutomatica;
ZOLM_PRUEBA(PruebaPuestaVentaAutomatica)
#include "tst_PuestaVentaAutomatica.moc"
