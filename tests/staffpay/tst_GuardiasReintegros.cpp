// The guard-shift reimbursements against a fresh demo database: the drivers
// of Retiro's night guard with their attendance closed, the editor opened
// for one with the shift's company code, the meals of an attendance by the
// timetable rule, blocks and totals, the voucher saved and marked, and a
// save the server refuses.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "AplicacionEnServidor.h"
#include "CasosDeVales.h"
#include "Pruebas.h"
#include "RechazoServidor.h"
#include "app/RespuestaGrabacion.h"
#include "Usuario.h"
#include "platform/Mensajes.h"
#include "platform/fpCurrency.h"
#include "platform/fpLongInteger.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "staffpay/guard_shifts/frmGuardiasReintegros.h"
#include "staffpay/guard_shifts/frmGuardiasReintegrosABM.h"
#include "staffpay/guard_shifts/frmGuardiasReintegrosConsulta.h"

// Follows a reimbursement from the list of drivers to the editor and on to the stored voucher,
// checking each stage against the tables. Base holds the application and its server and has to
// exist before any window; Lista and Editor fill in the fields an opener would and leave Design or
// Cargar to the test. The editor opens as a modal inside the list's call, so its steps are
// registered with GanchoModal::Guionar beforehand and must end by closing it, with the accept or
// the return button. Values needed after that are copied into locals of the test, and SQL through
// Base::Valor tells what was stored.
class PruebaGuardiasReintegros : public QObject {
    Q_OBJECT

    struct Base : AplicacionEnServidor {
        // The company and the user are set here, before any window is created. The windows work
        // with these values: sinParametros changes the company afterwards to get one without
        // parameters.
        Base()
        {
            app.Empresa = QStringLiteral("ZOL");
            app.Usuario = QStringLiteral("SUPERV");
        }
        // Asks the server directly and not through a window, so a check does not depend on the
        // code under test.
        QString Valor(const QString& sql) const { return servidor.ConsultarSql(sql); }
        int Guardia() const
        {
            // The shift is found by its office and code because its id belongs to the database. If
            // there were none, the empty text would turn into 0, the id that lists nobody.
            return Valor("SELECT GuardiaId FROM Guardias WHERE AgenciaTrafico = 'RET001' AND Codigo = 'GN'").toInt();
        }
    };
    static std::unique_ptr<frmGuardiasReintegros> Lista(const Base& b)
    {
        // The company and the office are given as code and name, as they are displayed. The tests
        // can then see that just the code ZOL reaches the editor and the voucher.
        auto w = std::make_unique<frmGuardiasReintegros>();
        w->GuardiaId = b.Guardia();
        w->Empresa = QStringLiteral("ZOL Zolm Bus");
        w->OficinaDeTrafico = QStringLiteral("RET001 Tráfico Retiro");
        w->Codigo = QStringLiteral("GN");
        w->Descripcion = QStringLiteral("Guardia noche");
        return w;
    }
    static std::unique_ptr<frmGuardiasReintegrosABM> Editor(const QString& desde, const QString& hasta)
    {
        // Opens the editor without a list, for an interval the test picks freely. It sets neither
        // the guard entry nor the employee number, so a test that wants to save has to add both.
        auto w = std::make_unique<frmGuardiasReintegrosABM>();
        w->Desde = desde;
        w->Hasta = hasta;
        w->Empresa = QStringLiteral("ZOL");
        w->EmpresaLegajo = QStringLiteral("ZOL");
        w->PersonalNombre = QStringLiteral("Conductor de prueba");
        return w;
    }

private slots:
    void listaLosConductoresConGuardiaCerrada()
    {
        Base b;
        auto w = Lista(b);
        // Design fills the grid and tells whether there is anybody to list. The opener uses that
        // answer to decide whether to show the window.
        QVERIFY(w->Design());
        QCOMPARE(w->Conductores(), 2);
        // The id column is hidden but can still be read, and it is the link from a row to its
        // entry in GuardiasPersonal.
        QVERIFY(w->grdEmpleados->ColHidden(frmGuardiasReintegros::ColId));
        QVERIFY(w->grdEmpleados->ColHidden(frmGuardiasReintegros::ColOrden));
        // Row 0 is the heading; the drivers start at row 1.
        QCOMPARE(w->grdEmpleados->GetText(frmGuardiasReintegros::ColReintegrado, 0), QStringLiteral("R."));
        for (int f = 1; f <= 2; ++f) {
            QVERIFY(!w->Reintegrado(f));
            const QString id = w->grdEmpleados->GetText(frmGuardiasReintegros::ColId, f);
            // The condition is evaluated by the server and comes back as the text 1 when the
            // attendance is closed.
            QCOMPARE(b.Valor("SELECT CierreFecha IS NOT NULL FROM GuardiasPersonal WHERE Id = " + id), QStringLiteral("1"));
        }
        QCOMPARE(w->txtEmpresa->text(), QStringLiteral("ZOL Zolm Bus"));
        // A shift with no closed attendance lists nobody: the opener does not show it.
        auto vacia = std::make_unique<frmGuardiasReintegros>();
        vacia->GuardiaId = 0;
        QVERIFY(!vacia->Design());
        // With an empty grid there is no current driver: the call ends in this message and no
        // editor is opened.
        vacia->AsignarReintegro();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{QStringLiteral("Seleccione un conductor.")});
    }

    void asignaYMarcaAlConductor()
    {
        Base b;
        auto w = Lista(b);
        QVERIFY(w->Design());
        // AsignarReintegro works on the active row, so it has to be set first.
        w->grdEmpleados->SetActiveCell(frmGuardiasReintegros::ColEmpleado, 1);
        const QString id = w->grdEmpleados->GetText(frmGuardiasReintegros::ColId, 1);
        QString empresa, legajo;
        // This runs while AsignarReintegro is waiting for the modal. The company and the employee
        // number are copied out here because the editor is no longer at hand once that call
        // returns.
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmGuardiasReintegrosABM"), [&](QWidget* v) {
            auto* editor = static_cast<frmGuardiasReintegrosABM*>(v);
            empresa = editor->Empresa;
            legajo = editor->Legajo;
            QCOMPARE(editor->GuardiasPersonalId, id);
            // Accepting asks for confirmation, so the Yes is set just before the click.
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            editor->cmdAceptar->click();
        });
        w->AsignarReintegro();
        // The voucher's company is the shift's code, not its display text.
        QCOMPARE(empresa, QStringLiteral("ZOL"));
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("Se grabó el reintegro con éxito"));
        QVERIFY(w->Reintegrado(1));
        // The items table ties the guard entry to the voucher's number, and the voucher itself is
        // looked up by company and number.
        const QString numero = b.Valor("SELECT Numero FROM PersonalGuardiasReintegrosItems WHERE GuardiasPersonalId = " + id);
        QVERIFY(!numero.isEmpty());
        // The voucher belongs to the driver of the chosen row, has 0 as its service and starts in
        // state E.
        QCOMPARE(b.Valor("SELECT Legajo || ' ' || ServicioId || ' ' || Estado FROM PersonalReintegros WHERE Empresa = 'ZOL' AND Numero = "
                         + numero),
                 legajo + QStringLiteral(" 0 E"));
        // The row is marked by now, so a second try ends in the message without a second voucher.
        w->AsignarReintegro();
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("El conductor ya tiene reintegros asignados."));
        // Read again, the mark comes from the server.
        auto otra = Lista(b);
        QVERIFY(otra->Design());
        QVERIFY(otra->Reintegrado(1));
        QVERIFY(!otra->Reintegrado(2));
    }

    void volverNoMarca()
    {
        Base b;
        auto w = Lista(b);
        QVERIFY(w->Design());
        w->grdEmpleados->SetActiveCell(frmGuardiasReintegros::ColEmpleado, 2);
        // Leaving with the return button saves nothing, so the list must not mark the driver. The
        // mark depends on the editor's outcome and not on its having been opened.
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmGuardiasReintegrosABM"),
                                         [](QWidget* v) { static_cast<frmGuardiasReintegrosABM*>(v)->cmdVolver->click(); });
        w->AsignarReintegro();
        QVERIFY(!w->Reintegrado(2));
        QCOMPARE(b.Valor("SELECT count(*) FROM PersonalGuardiasReintegrosItems WHERE GuardiasPersonalId = "
                         + w->grdEmpleados->GetText(frmGuardiasReintegros::ColId, 2)),
                 QStringLiteral("0"));
    }

    void desayunosDeLaAsistencia_data()
    {
        // The limits used are 08:00, from which a start no longer earns that day's breakfast, and
        // 07:00, which the end has to reach. The two ends are not treated alike on one day and
        // over several, and the rows below fix each edge.
        QTest::addColumn<QString>("desde");
        QTest::addColumn<QString>("hasta");
        QTest::addColumn<int>("desayunos");
        // Within a single day an end at exactly 07:00 is enough for the breakfast; one minute
        // less, in the next row, is not.
        QTest::newRow("mismo día hasta el no cobra") << "10/03/2026 06:30" << "10/03/2026 07:00" << 1;
        QTest::newRow("mismo día antes del no cobra") << "10/03/2026 06:30" << "10/03/2026 06:59" << 0;
        // A start at exactly 08:00 is already too late, even though the end is well past 07:00.
        QTest::newRow("empieza en el cobra") << "10/03/2026 08:00" << "10/03/2026 09:00" << 0;
        // Over several days the last one counts just when the end is past 07:00. Days 10 and 11
        // give two, and day 12 gives none at 07:00 but a third at 07:01, in the next row.
        QTest::newRow("termina en el no cobra") << "10/03/2026 06:30" << "12/03/2026 07:00" << 2;
        QTest::newRow("termina pasado el no cobra") << "10/03/2026 06:30" << "12/03/2026 07:01" << 3;
        // Day 10 starts after 08:00 and day 11 ends before 07:00, so neither gives a breakfast
        // although the shift spans two days.
        QTest::newRow("noche") << "10/03/2026 22:00" << "11/03/2026 06:00" << 0;
        // Times that carry seconds have to be read as well and give the same as the first row.
        QTest::newRow("segundos") << "10/03/2026 06:30:10" << "10/03/2026 07:00:59" << 1;
    }
    void desayunosDeLaAsistencia()
    {
        QFETCH(QString, desde);
        QFETCH(QString, hasta);
        QFETCH(int, desayunos);
        Base b;
        auto w = Editor(desde, hasta);
        QVERIFY(w->Cargar());
        // Cargar has already calculated with the demo's own limits. They are replaced by known
        // ones, and CalcularReintegro has to run again for the new limits to have effect.
        w->Parametros.Limites[ParametrosGastos::Desayuno] = {QTime(8, 0), QTime(7, 0)};
        w->CalcularReintegro();
        QCOMPARE(w->Campos.Cant[CamposVale::Desayuno]->Valor(), desayunos);
        // The amount follows the quantity at the demo's 1500 per breakfast: 3 give 4500, and none
        // gives 0.
        QCOMPARE(w->Campos.Imp[CamposVale::Desayuno]->Monto(), Importe::DeUnidades(1500).Por(desayunos));
    }

    void bloqueoYOtrosGastos()
    {
        Base b;
        // Day 10 from 06:30 and day 11 until 23:00 cover both days' meals, which gives the two of
        // each used below.
        auto w = Editor("10/03/2026 06:30", "11/03/2026 23:00");
        QVERIFY(w->Cargar());
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
        // The parameters found are kept by their item. It stays empty when the company has none,
        // as sinParametros checks.
        QCOMPARE(w->ItemParametros, QStringLiteral("3"));
        CamposVale& c = w->Campos;
        // Two of each meal: 2 x (1500 + 4500 + 1500 + 4500).
        QCOMPARE(c.fpTotal->Monto(), Importe::DeUnidades(24000));
        // The bed is not part of a guard voucher, so its amount is hidden. The meals are the
        // indexes below Cama.
        QVERIFY(c.Imp[CamposVale::Cama]->isHidden());
        // Blocking moves an amount and does not remove it: the two dinners, 2 x 4500 = 9000, pass
        // from authorised to not authorised, 24000 becomes 15000 plus 9000, and the total stays
        // the same.
        c.Bloqueo[CamposVale::Cena]->setChecked(true);
        QCOMPARE(c.fpTotalAutorizado->Monto(), Importe::DeUnidades(15000));
        QCOMPARE(c.fpTotalNoAutorizado->Monto(), Importe::DeUnidades(9000));
        QCOMPARE(c.fpTotal->Monto(), Importe::DeUnidades(24000));
        c.fpOtrosImp->SetValue(QStringLiteral("250.50"));
        c.fpOtrosDesc->setText(QStringLiteral("Taxi"));
        w->RecalcularTotales();
        // Other expenses count as authorised. Amounts are held in ten-thousandths, so 250.50 is
        // 2505000 and the sum is 15250.50.
        QCOMPARE(c.fpTotalAutorizado->Monto(), Importe::DeUnidades(15000) + Importe::DeDiezmilesimos(2505000));
        // What a save stores of it: unValeEscritoSeGrabaComoSeMuestra.
    }

    void intervaloInvalidoSeRechaza_data()
    {
        // Each row fails a different check: no attendance time, a closing date that does not
        // exist, and a closing earlier than the attendance. The message quotes both ends as
        // received, which is why the first shows two blanks where the empty one would be.
        QTest::addColumn<QString>("desde");
        QTest::addColumn<QString>("hasta");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("sin asistencia") << "" << "11/03/2026 07:00"
                                        << "La fecha y hora de asistencia del conductor no es válida:  - 11/03/2026 07:00";
        QTest::newRow("cierre inválido") << "10/03/2026 06:30" << "31/02/2026 07:00"
                                         << "La fecha y hora de cierre de la guardia del conductor no es válida: "
                                            "10/03/2026 06:30 - 31/02/2026 07:00";
        QTest::newRow("cierre anterior") << "10/03/2026 06:30" << "09/03/2026 07:00"
                                         << "El cierre de la guardia es anterior a la asistencia del conductor: "
                                            "10/03/2026 06:30 - 09/03/2026 07:00";
    }
    void intervaloInvalidoSeRechaza()
    {
        QFETCH(QString, desde);
        QFETCH(QString, hasta);
        QFETCH(QString, mensaje);
        Base b;
        auto w = Editor(desde, hasta);
        // Cargar refuses the interval and returns false after a single message. LeerAcepta stays
        // false too, so whoever opened the editor does not take it for a saved voucher.
        QVERIFY(!w->Cargar());
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
        QVERIFY(!w->LeerAcepta());
    }

    void grabacionRechazadaDejaLaVentana()
    {
        Base b;
        // An entry still open: the server refuses its voucher.
        const QString id = b.Valor("SELECT min(Id) FROM GuardiasPersonal WHERE CierreFecha IS NULL");
        // The interval given is a valid one although the entry is still open. The editor therefore
        // loads and lets the save through, and the refusal comes from the server.
        auto w = Editor("10/03/2026 06:30", "11/03/2026 23:00");
        w->GuardiasPersonalId = id;
        // The employee number is taken from the same entry, so the open guard is the one thing
        // wrong with the voucher.
        w->Legajo = b.Valor("SELECT Legajo FROM GuardiasPersonal WHERE Id = " + id);
        QVERIFY(w->Cargar());
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        w->GrabarReintegro();
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("La guardia del conductor no está cerrada"));
        // A refused save must not leave the editor as accepted, or the list would mark a driver
        // who has no voucher.
        QVERIFY(!w->LeerAcepta());
        // No asks nothing of the server.
        Plataforma::GanchoMensajes::Responder(vb::vbNo);
        w->GrabarReintegro();
        QCOMPARE(b.Valor("SELECT count(*) FROM PersonalGuardiasReintegrosItems WHERE GuardiasPersonalId = " + id), QStringLiteral("0"));
    }

    // A guard voucher as the clerk types it: a meal blocked with the mouse,
    // another expense and its amount typed; a save the server refuses is the
    // only message and keeps the editor as typed with nothing stored; saved
    // again, the voucher holds the totals the editor showed.
    void unValeEscritoSeGrabaComoSeMuestra_data()
    {
        // An empty refusal means that the save goes straight through. Otherwise the first save is
        // refused with this text and code, and the second one is left to the server.
        QTest::addColumn<QString>("rechazo");
        QTest::addColumn<int>("codigo");
        QTest::newRow("grabado") << "" << 0;
        QTest::newRow("rechazado y vuelto a grabar") << "El conductor ya tiene un reintegro de la guardia" << 4;
        QTest::newRow("los totales no coinciden") << "El total no coincide con los importes del reintegro" << 7;
    }
    void unValeEscritoSeGrabaComoSeMuestra()
    {
        QFETCH(QString, rechazo);
        QFETCH(int, codigo);
        Base b;
        auto w = Lista(b);
        QVERIFY(w->Design());
        QVERIFY(Usuario::Mostrar(w.get()));
        QVERIFY(Usuario::ClicCelda(w->grdEmpleados, frmGuardiasReintegros::ColEmpleado, 1));
        const QString id = w->grdEmpleados->GetText(frmGuardiasReintegros::ColId, 1);
        const QString guardado = QStringLiteral("SELECT count(*) FROM PersonalGuardiasReintegrosItems WHERE GuardiasPersonalId = ") + id;
        // Counted before the editor opens and compared after the refusal, so vouchers that exist
        // already do not matter.
        const QString vales = b.Valor(QStringLiteral("SELECT count(*) FROM PersonalReintegros WHERE Tipo = 'GU'"));
        // Declared outside the modal's steps: the totals are noted while the editor is open and
        // compared with the stored voucher once it has closed.
        struct Mostrado {
            Importe autorizado, noAutorizado, total;
        } mostrado;
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmGuardiasReintegrosABM"), [&](QWidget* v) {
            auto* e = static_cast<frmGuardiasReintegrosABM*>(v);
            CamposVale& c = e->Campos;
            QVERIFY(Usuario::Mostrar(e));
            int comida = 0;
            // Looks for the first meal that has a quantity and is not blocked yet. Blocking one
            // with no quantity would leave the totals as they were, and ticking one already
            // blocked would release it.
            while (comida < CamposVale::Cama && (c.Cant[comida]->Valor() == 0 || c.Bloqueo[comida]->isChecked()))
                ++comida;
            QVERIFY(comida < CamposVale::Cama);
            const Importe antes = c.fpTotalAutorizado->Monto();
            QVERIFY(Usuario::Pulsar(c.Bloqueo[comida]));
            // The authorised total has to drop by exactly the amount of the blocked meal, at once
            // and without a save.
            QCOMPARE(c.fpTotalAutorizado->Monto(), antes - c.Imp[comida]->Monto());
            QVERIFY(Usuario::Completar(c.fpOtrosDesc, QStringLiteral("Taxi")));
            QVERIFY(Usuario::Completar(c.fpOtrosImp, QStringLiteral("250.50")));
            QCOMPARE(c.fpTotalAutorizado->Monto(), antes - c.Imp[comida]->Monto() + Importe::DeDiezmilesimos(2505000));
            // Noted before the save, as what the clerk sees at that moment is what the voucher has
            // to hold.
            mostrado = {c.fpTotalAutorizado->Monto(), c.fpTotalNoAutorizado->Monto(), c.fpTotal->Monto()};
            QCOMPARE(mostrado.total, mostrado.autorizado + mostrado.noAutorizado);
            if (!rechazo.isEmpty()) {
                // The refusal lasts until the end of this block. The save after it reaches the
                // real procedure, so the same typed data can be accepted without being entered
                // again.
                RechazoServidor r(QStringLiteral("Personal_Guardias_Reintegros_Alta"), rechazo, RechazoServidor::Forma::Respuesta, codigo);
                Plataforma::GanchoMensajes::Responder(vb::vbYes);
                QVERIFY(Usuario::Pulsar(e->cmdAceptar));
                QCOMPARE(r.Rechazadas(), 1);
                // The first text is the confirmation question and is skipped; the refusal must be
                // the one text left. Taking the texts here also keeps them apart from those of the
                // second save.
                QCOMPARE(Pruebas::TomarTextosMostrados().mid(1), QStringList{rechazo});
                QVERIFY(e->isVisible());
                QVERIFY(c.Bloqueo[comida]->isChecked());
                QCOMPARE(c.fpOtrosDesc->text(), QStringLiteral("Taxi"));
                QCOMPARE(c.fpOtrosImp->Monto(), Importe::DeDiezmilesimos(2505000));
                QCOMPARE(c.fpTotalAutorizado->Monto(), mostrado.autorizado);
                // Neither the item of this guard nor a voucher of its type may remain, since half
                // a save would block the second one.
                QCOMPARE(b.Valor(guardado), QStringLiteral("0"));
                QCOMPARE(b.Valor(QStringLiteral("SELECT count(*) FROM PersonalReintegros WHERE Tipo = 'GU'")), vales);
            }
            // The second save asks for confirmation again, so it needs its own answer.
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            QVERIFY(Usuario::Pulsar(e->cmdAceptar));
        });
        QVERIFY(Usuario::Pulsar(w->cmdAplicar));
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("Se grabó el reintegro con éxito"));
        QVERIFY(w->Reintegrado(1));
        const QString numero = b.Valor("SELECT Numero FROM PersonalGuardiasReintegrosItems WHERE GuardiasPersonalId = " + id);
        QVERIFY(!numero.isEmpty());
        // The amounts are printed with two decimals on both sides, so the comparison is between
        // equal texts and not between floating-point numbers.
        QCOMPARE(b.Valor("SELECT printf('%.2f %.2f %.2f %s %.2f', TotalAutorizado, TotalNoAutorizado, Total, OtrosDesc, OtrosImp) "
                         "FROM PersonalReintegros WHERE Empresa = 'ZOL' AND Numero = " + numero),
                 QStringLiteral("%1 %2 %3 Taxi 250.50")
                     .arg(mostrado.autorizado.Mostrado(2, false), mostrado.noAutorizado.Mostrado(2, false), mostrado.total.Mostrado(2, false)));
    }

    // An item's quantity or amount typed as a user types it (a click into
    // the field, the keys, Tab): the amount and the totals follow; the
    // voucher stores what the editor shows and opened again shows it. The
    // largest quantity and amount a field takes, and one more, which the
    // field does not take.
    void importesTecleados_data()
    {
        // The number after the blank is the item's index in the editor's fields and in the list of
        // meals: 0 is Desayuno and 3 is Cena.
        QTest::addColumn<QString>("campo");  // "Cant k", "Imp k" or "Otros"
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QString>("guardado");  // as the voucher stores it; empty: the field does not take it
        QTest::newRow("desayunos") << "Cant 0" << "3" << "3";
        // 99 and 99999 are the largest values that a quantity and an amount take. The row after
        // each goes one step beyond, 100 and 99999.01, and has to be turned down by the field
        // itself.
        QTest::newRow("la mayor cantidad") << "Cant 1" << "99" << "99";
        QTest::newRow("una cantidad de más") << "Cant 1" << "100" << "";
        QTest::newRow("importe de un almuerzo") << "Imp 1" << "1234.56" << "1234.56";
        QTest::newRow("el mayor importe") << "Imp 3" << "99999" << "99999.00";
        QTest::newRow("un centavo de más") << "Imp 3" << "99999.01" << "";
        QTest::newRow("otros de un centavo") << "Otros" << "0.01" << "0.01";
        QTest::newRow("otros, el mayor") << "Otros" << "99999" << "99999.00";
    }
    void importesTecleados()
    {
        QFETCH(QString, campo);
        QFETCH(QString, tecleado);
        QFETCH(QString, guardado);
        Base b;
        auto w = Lista(b);
        QVERIFY(w->Design());
        QVERIFY(Usuario::Mostrar(w.get()));
        QVERIFY(Usuario::ClicCelda(w->grdEmpleados, frmGuardiasReintegros::ColEmpleado, 1));
        const QString id = w->grdEmpleados->GetText(frmGuardiasReintegros::ColId, 1);
        // "Otros" has no second part, so the index comes out as 0. It then just picks a unit price
        // that this case does not use.
        const int k = campo.section(u' ', 1).toInt();
        const char* const comidas[] = {"Desayuno", "Almuerzo", "Merienda", "Cena"};
        // Joins the meal and the kind of field into the voucher's column: "Cant 1" gives
        // AlmuerzoCant and "Imp 3" gives CenaImp.
        const QString columna = campo == QLatin1String("Otros") ? QStringLiteral("OtrosImp")
                                                                : QLatin1String(comidas[k]) + campo.section(u' ', 0, 0);
        Importe mostrado, unitario;
        QString antes;
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmGuardiasReintegrosABM"), [&](QWidget* v) {
            auto* e = static_cast<frmGuardiasReintegrosABM*>(v);
            CamposVale& c = e->Campos;
            QVERIFY(Usuario::Mostrar(e));
            // The three fields are of different classes. The casts give the choice a common type,
            // which is all that the typing below needs.
            QLineEdit* f = campo == QLatin1String("Otros") ? static_cast<QLineEdit*>(c.fpOtrosImp)
                         : campo.startsWith(QLatin1String("Cant")) ? static_cast<QLineEdit*>(c.Cant[k])
                                                                   : static_cast<QLineEdit*>(c.Imp[k]);
            antes = f->text();
            // The unit price is read before anything is typed and serves for the checks in the
            // editor and in the stored voucher.
            unitario = c.Uni[k]->Monto();
            QVERIFY(Usuario::Escribir(f, tecleado));
            // Tab leaves the field, as a user would, before the amounts that follow from it are
            // checked.
            QVERIFY(Usuario::Tab());
            if (guardado.isEmpty()) {
                QVERIFY(CasosDeVales::NoTomado(f, e->cmdAceptar));
                // The field still holds a value it does not take, so an acceptable one is typed
                // before leaving. The editor is then closed with the return button, so that the
                // modal ends and nothing is saved.
                QVERIFY(Usuario::Escribir(f, antes.isEmpty() ? QStringLiteral("0") : QStringLiteral("1")) && Usuario::Tab());
                QVERIFY(Usuario::Pulsar(e->cmdVolver));
                return;
            }
            // The amount follows from the quantity and may exceed what can be typed into it: 99
            // lunches at 4500 are 445500, well above 99999.
            if (campo.startsWith(QLatin1String("Cant")))
                QCOMPARE(c.Imp[k]->Monto(), unitario.Por(tecleado.toInt()));
            // Totalizar adds the items up afresh, so this comparison would show a total left over
            // from before the typing.
            const CalculoReintegro::Totales t = c.Totalizar();
            QCOMPARE(c.fpTotalAutorizado->Monto(), t.Autorizado);
            QCOMPARE(c.fpTotal->Monto(), t.Total);
            mostrado = c.fpTotal->Monto();
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            QVERIFY(Usuario::Pulsar(e->cmdAceptar));
        });
        QVERIFY(Usuario::Pulsar(w->cmdAplicar));
        const QString numero = b.Valor("SELECT Numero FROM PersonalGuardiasReintegrosItems WHERE GuardiasPersonalId = " + id);
        // For a value the field does not take, the editor was left without saving, so the guard
        // must have no voucher.
        if (guardado.isEmpty()) {
            QCOMPARE(numero, QString());
            return;
        }
        QVERIFY(!numero.isEmpty());
        // Quantities are stored as whole numbers and amounts are compared with two decimals, which
        // is how the expected texts are written.
        const QString formato = campo.startsWith(QLatin1String("Cant")) ? QStringLiteral("%d") : QStringLiteral("%.2f");
        QCOMPARE(b.Valor(QStringLiteral("SELECT printf('%1', %2) FROM PersonalReintegros WHERE Empresa = 'ZOL' AND Numero = %3")
                             .arg(formato, columna, numero)),
                 guardado);
        // Compared as amounts and not as texts, so the way the database writes the number does not
        // matter.
        QCOMPARE(Importe::LeerO(b.Valor(QStringLiteral("SELECT Total FROM PersonalReintegros WHERE Empresa = 'ZOL' AND Numero = ") + numero)),
                 mostrado);
        if (campo.startsWith(QLatin1String("Cant")))
            QCOMPARE(Importe::LeerO(b.Valor(QStringLiteral("SELECT %1Imp FROM PersonalReintegros WHERE Empresa = 'ZOL' AND Numero = %2")
                                                .arg(QLatin1String(comidas[k]), numero))),
                     unitario.Por(tecleado.toInt()));
        // The voucher opened again shows what was typed.
        frmGuardiasReintegrosConsulta vista;
        // The query window finds the voucher by the company's code and its number, and both have
        // to be set before Cargar.
        vista.Empresa = QStringLiteral("ZOL");
        vista.Reintegro = numero;
        vista.Cargar();
        QVERIFY(Usuario::Mostrar(&vista));
        const CamposVale& c = vista.Campos;
        // Reads the same field that was typed into, now from the reopened voucher, and writes it
        // in the form of the expected text.
        const QString visto = campo == QLatin1String("Otros") ? c.fpOtrosImp->Monto().Mostrado(2, false)
                            : campo.startsWith(QLatin1String("Cant")) ? QString::number(c.Cant[k]->Valor())
                                                                      : c.Imp[k]->Monto().Mostrado(2, false);
        QCOMPARE(visto, guardado);
        QCOMPARE(c.fpTotal->Monto(), mostrado);
    }

    // Every meal typed down to none: a voucher of nothing, which the server
    // refuses; the editor stays as typed and nothing is stored.
    void unValeSinImportesSeRechaza()
    {
        Base b;
        auto w = Lista(b);
        QVERIFY(w->Design());
        QVERIFY(Usuario::Mostrar(w.get()));
        QVERIFY(Usuario::ClicCelda(w->grdEmpleados, frmGuardiasReintegros::ColEmpleado, 1));
        const QString legajo = w->grdEmpleados->GetText(frmGuardiasReintegros::ColLegajo, 1).trimmed();
        // Joins the number of vouchers and the number of guard items, for example '5/2', so one
        // comparison after the refusal covers both tables.
        const QString vales = b.Valor(QStringLiteral("SELECT count(*) || '/' || (SELECT count(*) FROM PersonalGuardiasReintegrosItems) FROM PersonalReintegros"));
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmGuardiasReintegrosABM"), [&](QWidget* v) {
            auto* e = static_cast<frmGuardiasReintegrosABM*>(v);
            CamposVale& c = e->Campos;
            QVERIFY(Usuario::Mostrar(e));
            // The quantities alone are set to 0; the amounts follow them, and the total comes down
            // to zero without touching any amount field.
            for (int k = 0; k < CamposVale::Cama; ++k)
                QVERIFY(Usuario::Completar(c.Cant[k], QStringLiteral("0")));
            QVERIFY(c.fpTotal->Monto().EsCero());
            // Clears the texts shown so far, so that skipping the first one below leaves out the
            // question of this save and nothing else.
            Pruebas::LimpiarGanchos();
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            QVERIFY(Usuario::Pulsar(e->cmdAceptar));
            QCOMPARE(Pruebas::TomarTextosMostrados().mid(1), QStringList{QStringLiteral("No hay ningún valor ingresado para el legajo ") + legajo});
            QVERIFY(e->isVisible());
            for (int k = 0; k < CamposVale::Cama; ++k)
                QCOMPARE(c.Cant[k]->Valor(), 0);
            // The refusal leaves the editor open, so it has to be closed here for the list's call
            // to return.
            QVERIFY(Usuario::Pulsar(e->cmdVolver));
        });
        QVERIFY(Usuario::Pulsar(w->cmdAplicar));
        QVERIFY(!w->Reintegrado(1));
        QCOMPARE(b.Valor(QStringLiteral("SELECT count(*) || '/' || (SELECT count(*) FROM PersonalGuardiasReintegrosItems) FROM PersonalReintegros")), vales);
    }

    // The server's own check of the totals, which the editor always sends
    // matching: a voucher whose total is not its authorised and not
    // authorised amounts is refused and nothing of it is stored.
    void elServidorRechazaTotalesQueNoCoinciden_data()
    {
        // The items sent are the same in all rows and just the three totals vary. 12000 and 4500
        // make 16500; a difference of one cent either way is enough for a refusal.
        QTest::addColumn<QString>("autorizado");
        QTest::addColumn<QString>("noAutorizado");
        QTest::addColumn<QString>("total");
        QTest::addColumn<bool>("aceptado");
        QTest::newRow("coinciden") << "12000" << "4500" << "16500" << true;
        QTest::newRow("un centavo de más") << "12000" << "4500" << "16500.01" << false;
        QTest::newRow("un centavo de menos") << "12000" << "4500" << "16499.99" << false;
        QTest::newRow("sin el no autorizado") << "12000" << "4500" << "12000" << false;
    }
    void elServidorRechazaTotalesQueNoCoinciden()
    {
        QFETCH(QString, autorizado);
        QFETCH(QString, noAutorizado);
        QFETCH(QString, total);
        QFETCH(bool, aceptado);
        Base b;
        // Takes a closed entry without a voucher. An open one or one already reimbursed would be
        // refused for another reason, and the check of the totals would not be what is tested.
        const QString id = b.Valor(QStringLiteral("SELECT min(gp.Id) FROM GuardiasPersonal gp WHERE gp.CierreFecha IS NOT NULL AND NOT EXISTS "
                                                  "(SELECT 1 FROM PersonalGuardiasReintegrosItems i WHERE i.GuardiasPersonalId = gp.Id)"));
        QVERIFY2(!id.isEmpty(), "the demo has no closed guard entry without a voucher");
        const QString legajo = b.Valor(QStringLiteral("SELECT Legajo FROM GuardiasPersonal WHERE Id = ") + id);
        // The order matters: the temporary items are emptied, the guard entry is put in, and the
        // voucher is then created from it. The calls go as one batch, without a window that would
        // work out the totals itself.
        LoteLlamadas lote;
        lote << Llamada(QStringLiteral("Personal_Guardias_Reintegros_Items_tmpDel"))
             << Llamada(QStringLiteral("Personal_Guardias_Reintegros_Items_TmpIns_V30")).Texto("ZOL").Texto("1").Texto(id);
        Llamada alta(QStringLiteral("Personal_Guardias_Reintegros_Alta"));
        alta.Texto("ZOL").Texto("ZOL").Texto(legajo).Texto("3");
        for (const char* v : {"1", "1500", "1", "4500", "1", "1500", "1", "4500", "0", "0", "0", "0", "0", "1", "0"})
            alta.Texto(QLatin1String(v));
        // The totals are written here as the row gives them, which the editor does not allow since
        // it derives them.
        alta.Texto(autorizado).Texto(noAutorizado).Texto(QString()).Texto("0").Texto(total).Texto("SUPERV");
        lote << alta;
        const QString antes = b.Valor(QStringLiteral("SELECT count(*) || '/' || (SELECT count(*) FROM PersonalGuardiasReintegrosItems) FROM PersonalReintegros"));
        const RespuestaGrabacion r = RespuestaGrabacion::Grabar(b.app, lote);
        QCOMPARE(r.Aceptada(), aceptado);
        if (aceptado) {
            // The new voucher's number comes back in the server's answer and is used to find the
            // row.
            QCOMPARE(b.Valor(QStringLiteral("SELECT printf('%.2f %.2f %.2f', TotalAutorizado, TotalNoAutorizado, Total) FROM PersonalReintegros "
                                            "WHERE Empresa = 'ZOL' AND Numero = ") + r.Valor("Numero")),
                     QStringLiteral("12000.00 4500.00 16500.00"));
            return;
        }
        QCOMPARE(r.Mensaje(), QStringLiteral("El total no coincide con los importes del reintegro"));
        // Equal counts show that the refusal undid the whole batch: neither a voucher nor a guard
        // item is left.
        QCOMPARE(b.Valor(QStringLiteral("SELECT count(*) || '/' || (SELECT count(*) FROM PersonalGuardiasReintegrosItems) FROM PersonalReintegros")), antes);
    }

    void sinParametros()
    {
        Base b;
        // The editor itself still gets ZOL as its company. What leaves it without parameters is
        // the application's company, which has to be changed before Cargar looks for them.
        b.app.Empresa = QStringLiteral("XXX");
        auto w = Editor("10/03/2026 06:30", "11/03/2026 23:00");
        // Missing parameters do not stop the editor from loading: it tells the user once and goes
        // on with an empty item and a total of zero.
        QVERIFY(w->Cargar());
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{QStringLiteral("No hay definidos parámetros para el reintegro")});
        QVERIFY(w->ItemParametros.isEmpty());
        QVERIFY(w->Campos.fpTotal->Monto().EsCero());
    }
};

ZOLM_PRUEBA(PruebaGuardiasReintegros)

#include "tst_GuardiasReintegros.moc"
