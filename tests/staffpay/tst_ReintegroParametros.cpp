// The expense parameters editor against a fresh demo database: the version
// in force, its checks in order, a new version saved and read back, a
// refused save that keeps the window open, and a past version from the history.
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <functional>
#include <QPushButton>
#include <QTest>

#include "AplicacionEnServidor.h"
#include "Pruebas.h"
#include "RechazoServidor.h"
#include "Usuario.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/fpCurrency.h"
#include "platform/fpDateTime.h"
#include "platform/fpLongInteger.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "staffpay/reimbursements/frmReintegroParametros.h"
#include "staffpay/reimbursements/frmReintegroParametrosHis.h"

// What a row of the checks' table changes on a valid form.
using RoturaParametros = std::function<void(frmReintegroParametros&)>;
// Lets a test row carry a function: QTest keeps the values of its columns by metatype, and
// addColumn and QFETCH need the type to be known to it. The macro has to stand at global scope, so
// the alias is declared outside the class and the class gives it a shorter name.
Q_DECLARE_METATYPE(RoturaParametros)

class PruebaReintegroParametros : public QObject {
    Q_OBJECT

    struct Base : AplicacionEnServidor {
        // The user is set before any window exists, because a saved version records it in
        // AltaUsuario, which grabaUnaVersionNuevaYSeLee reads back.
        Base() { app.Usuario = QStringLiteral("SUPERV"); }
        QString Valor(const QString& sql) const { return servidor.ConsultarSql(sql); }
    };
    static std::unique_ptr<frmReintegroParametros> Abrir(const QString& empresa = QStringLiteral("ZOL"))
    {
        auto w = std::make_unique<frmReintegroParametros>();
        w->Empresa = empresa;
        // Item "0" asks for the version in force rather than a numbered one. Choosing a past
        // version from the history replaces it with that version's number.
        w->Item = QStringLiteral("0");
        w->Cargar();
        return w;
    }
    using Rotura = RoturaParametros;

private slots:
    void cargaLaVersionVigente()
    {
        Base b;
        auto w = Abrir();
        // The arrays of meals run breakfast, lunch, snack, dinner, so index 0 is breakfast and
        // index 3 is dinner. The same order holds for the values and for both sets of hours.
        QCOMPARE(w->fpValor[0]->Monto(), Importe::DeUnidades(1500));
        QCOMPARE(w->fpCobra2[1]->Value(), QStringLiteral("12:30"));
        QCOMPARE(w->fpNoCobra2[3]->Value(), QStringLiteral("22:00"));
        QCOMPARE(w->fpCamaHasta1->Valor(), 8);
        // The start of the second bracket equals the end of the first; the change to 9 below shows
        // that it follows the field and is not a value of its own.
        QCOMPARE(w->fpCamaDesde2->Valor(), 8);
        QVERIFY(w->chkCamaAdicional->isChecked());
        QVERIFY(w->optOtrosGastosR->isChecked());
        QVERIFY(w->optModoCalculoH->isChecked());
        QCOMPARE(w->lblAltaUsuario->text(), QStringLiteral("SUPERV"));
        // The version loaded has to be valid as it stands, because the rows of chequeosEnOrden
        // break one thing at a time on top of it.
        QVERIFY(w->ValidarParametros());
        // The chained brackets follow at once.
        w->fpCamaHasta1->SetValue(QStringLiteral("9"));
        QCOMPARE(w->fpCamaDesde2->Valor(), 9);
    }

    void chequeosEnOrden_data()
    {
        QTest::addColumn<Rotura>("romper");
        QTest::addColumn<QString>("mensaje");
        const auto hora = [](fpDateTime* f, const char* h) { f->SetValue(QLatin1String(h)); };
        const char* const valores[] = {"Debe ingresar el valor desayuno", "Debe ingresar el valor almuerzo",
                                       "Debe ingresar el valor merienda", "Debe ingrsar el valor cena"};
        // Two lists of the same meals are kept because the expected texts are compared exactly:
        // the message about leaving has a blank after "desayuno", the one about arriving has none.
        const char* const comidas[] = {"desayuno ", "almuerzo", "merienda", "cena"};
        const char* const sinBlanco[] = {"desayuno", "almuerzo", "merienda", "cena"};
        // Numbers the rows from 1 and counts them too. The number is the row's name in the test
        // output, so a failure in "13" is the first of the three bed cases.
        int n = 0;
        for (size_t c = 0; c < 4; ++c)
            QTest::addRow("%d", ++n) << Rotura([c](frmReintegroParametros& w) { w.fpValor[c]->SetValue(QStringLiteral("0")); })
                                     << QString::fromUtf8(valores[c]);
        // An hour of 00:00 counts as not entered, so midnight is the way to empty one of these
        // fields.
        for (size_t c = 0; c < 4; ++c)
            QTest::addRow("%d", ++n) << Rotura([c, hora](frmReintegroParametros& w) { hora(w.fpCobra2[c], "00:00"); })
                                     << QStringLiteral("Debe ingresar la hora de saliendo antes que cobra ") + QLatin1String(comidas[c]);
        for (size_t c = 0; c < 4; ++c)
            QTest::addRow("%d", ++n) << Rotura([c, hora](frmReintegroParametros& w) { hora(w.fpNoCobra2[c], "00:00"); })
                                     << QStringLiteral("Debe ingresar la hora de llegando antes que no cobra ")
                                            + QLatin1String(sinBlanco[c]);
        const QString cama = QStringLiteral("Debe completar gastos por cama en espera fuera de residencia");
        // Three different fields share one message, so each gets its own row; otherwise a check
        // that had stopped looking at one of them would go unseen.
        QTest::addRow("%d", ++n) << Rotura([](frmReintegroParametros& w) { w.fpCamaDesde1->SetValue(QStringLiteral("0")); }) << cama;
        QTest::addRow("%d", ++n) << Rotura([](frmReintegroParametros& w) { w.fpCamaHasta1->SetValue(QStringLiteral("0")); }) << cama;
        QTest::addRow("%d", ++n) << Rotura([](frmReintegroParametros& w) { w.fpCamaHasta2->SetValue(QStringLiteral("0")); }) << cama;
        QTest::addRow("%d", ++n) << Rotura([hora](frmReintegroParametros& w) { hora(w.fpCamaAdicionalDesde2, "00:00"); })
                                 << QStringLiteral("Debe ingresar la hora antes de la cama adicional");
        QTest::addRow("%d", ++n) << Rotura([hora](frmReintegroParametros& w) { hora(w.fpCamaAdicionalHasta2, "00:00"); })
                                 << QStringLiteral("Debe ingresar la hora despues de la cama adicional");
        QTest::addRow("%d", ++n) << Rotura([](frmReintegroParametros& w) { w.fpCamaAdicionalValor->SetValue(QStringLiteral("0")); })
                                 << QStringLiteral("Debe ingresar el valor de cobro por cama adicional");
        // The hour is filled in, so the check for an empty one passes; at 05:59 it is not later
        // than the hour before the bed, which is what the next check refuses.
        QTest::addRow("%d", ++n) << Rotura([hora](frmReintegroParametros& w) { hora(w.fpCamaAdicionalHasta2, "05:59"); })
                                 << QStringLiteral("Debe ingresar la hora despues de la cama adicional posterior a la hora antes");
        const char* const siguientes[] = {"almuerzo", "merienda", "cena"};
        const char* const previas[] = {"desayuno", "almuerzo", "merienda"};
        // Moves a meal's hour one minute past the following meal's. For the first row lunch is at
        // 12:30, so breakfast becomes 12:31 and the message names lunch as the one that should be
        // later and breakfast as the earlier. The loop ends at 2 because dinner has no meal after
        // it.
        for (size_t c = 0; c < 3; ++c)
            QTest::addRow("%d", ++n) << Rotura([c](frmReintegroParametros& w) {
                w.fpCobra2[c]->SetFecha(QDate(), w.fpCobra2[c + 1]->Hora().addSecs(60));
            }) << QStringLiteral("Debe ingresar la hora de saliendo antes que cobra %1 posterior a la del %2")
                      .arg(QLatin1String(siguientes[c]), QLatin1String(previas[c]));
        // The same for the arrival hours. In the last row dinner is at 22:00, the snack becomes
        // 22:01, and the message names "cena" and "merienda".
        for (size_t c = 0; c < 3; ++c)
            QTest::addRow("%d", ++n) << Rotura([c](frmReintegroParametros& w) {
                w.fpNoCobra2[c]->SetFecha(QDate(), w.fpNoCobra2[c + 1]->Hora().addSecs(60));
            }) << QStringLiteral("Debe ingresar la hora de llegando antes que no cobra %1 posterior a la del %2")
                      .arg(QLatin1String(siguientes[c]), QLatin1String(previas[c]));
        const QString orden = QStringLiteral("los gastos por cama en espera fuera de residencia hasta tienen que ser mayor que los desde");
        // The first bracket turned round: from 5 to 4.
        QTest::addRow("%d", ++n) << Rotura([](frmReintegroParametros& w) {
            w.fpCamaDesde1->SetValue(QStringLiteral("5"));
            w.fpCamaHasta1->SetValue(QStringLiteral("4"));
        }) << orden;
        // Raising the end of the first bracket to 10 moves the start of the second to 10 as well,
        // so an end of 9 leaves that second bracket turned round, although its start is never
        // typed here.
        QTest::addRow("%d", ++n) << Rotura([](frmReintegroParametros& w) {
            w.fpCamaHasta1->SetValue(QStringLiteral("10"));
            w.fpCamaHasta2->SetValue(QStringLiteral("9"));
        }) << orden;
        // Four values, eight hours, three bed fields, four checks of the additional bed, six
        // orders and two brackets make 27. Adding or removing a row means changing this number.
        QCOMPARE(n, 27);
    }
    void chequeosEnOrden()
    {
        QFETCH(Rotura, romper);
        QFETCH(QString, mensaje);
        Base b;
        auto w = Abrir();
        // Applies the row's single change to the valid form, so the message can come from that
        // change alone.
        romper(*w);
        Plataforma::GanchoMensajes::Limpiar();
        w->cmdAceptar->click();
        // Comparing the full list shows that checking stops at the first failure and that the
        // question about saving is never reached, which is why no answer is queued.
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
        // The demo holds versions 1 to 3 for this company; a higher number would mean that the
        // refused form was stored.
        QCOMPARE(b.Valor(QStringLiteral("SELECT max(Item) FROM ReintegrosParametros WHERE Empresa = 'ZOL'")), QStringLiteral("3"));
    }

    void limitesIgualesPasan()
    {
        Base b;
        auto w = Abrir();
        // Equal hours are accepted: the order check refuses an hour only when it is later than
        // that of the next meal.
        for (fpDateTime* f : w->fpCobra2)
            f->SetValue(QStringLiteral("08:00"));
        w->fpCamaDesde1->SetValue(QStringLiteral("4"));
        // A bracket from 4 to 4 is valid. This also moves the start of the second bracket to 4,
        // which the end of 8 below still covers.
        w->fpCamaHasta1->SetValue(QStringLiteral("4"));
        w->fpCamaHasta2->SetValue(QStringLiteral("8"));
        QVERIFY(w->ValidarParametros());
        // With the additional bed off its fields are not checked.
        w->chkCamaAdicional->setChecked(false);
        // With the box ticked this same 0 is refused, as row 18 of chequeosEnOrden_data shows.
        w->fpCamaAdicionalValor->SetValue(QStringLiteral("0"));
        QVERIFY(w->ValidarParametros());
    }

    // A new version typed on the shown editor (a click into each field, the
    // keys, Tab), saved after the question and read back from the table,
    // the reopened editor and the history.
    void grabaUnaVersionNuevaYSeLee()
    {
        Base b;
        auto w = Abrir();
        QVERIFY(Usuario::Mostrar(w.get()));
        QVERIFY(Usuario::Completar(w->fpValor[0], QStringLiteral("1650.5")));
        QVERIFY(Usuario::Completar(w->fpCobra2[0], QStringLiteral("07:45")));
        QVERIFY(Usuario::Completar(w->fpCamaValor1, QStringLiteral("2500.75")));
        QVERIFY(Usuario::Pulsar(w->chkBloquea[4]));
        QVERIFY(Usuario::Pulsar(w->optModoCalculoS));
        // Answering No first proves that the question really holds the save back: the last version
        // is still 3 and the window stays open. The second press then saves the same typed values
        // without entering them again.
        Plataforma::GanchoMensajes::Responder(vb::vbNo);
        QVERIFY(Usuario::Pulsar(w->cmdAceptar));
        QCOMPARE(b.Valor(QStringLiteral("SELECT max(Item) FROM ReintegrosParametros WHERE Empresa = 'ZOL'")), QStringLiteral("3"));
        QVERIFY(w->isVisible());
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(w->cmdAceptar));
        QVERIFY(w->isHidden());
        // The newest row as one text: version 4, breakfast 1650.50, its hour 07:45, first bed
        // value 2500.75, bed blocked, mode S and the user. Index 4 of chkBloquea is thus the bed,
        // after the four meals.
        QCOMPARE(b.Valor(QStringLiteral("SELECT printf('%d %.2f %s %.2f %s %s %s', Item, ValorDesayuno, CobraDesayuno, CamaValor1, "
                                        "BloqueaCama, ModoCalculo, AltaUsuario) FROM ReintegrosParametros WHERE Empresa = 'ZOL' ORDER BY Item DESC LIMIT 1")),
                 QStringLiteral("4 1650.50 07:45 2500.75 1 S SUPERV"));
        // A second window is opened because the first still holds what was typed; only a fresh
        // load shows that the values come back from the table.
        auto otra = Abrir();
        QCOMPARE(otra->fpValor[0]->Monto(), Importe::Leer(u"1650.5").value());
        QCOMPARE(otra->fpCamaValor1->Monto(), Importe::Leer(u"2500.75").value());
        QCOMPARE(otra->fpCobra2[0]->Value(), QStringLiteral("07:45"));
        QVERIFY(otra->chkBloquea[4]->isChecked());
        QVERIFY(otra->optModoCalculoS->isChecked());
        // The history lists it first, then the three of the demo.
        frmReintegroParametrosHis h;
        h.Empresa = QStringLiteral("ZOL");
        h.Cargar();
        // Three versions of the demo plus the new one, with the newest in row 1.
        QCOMPARE(h.grdHistorial->MaxRows(), 4);
        QCOMPARE(FuncionesVarias::GrillaDatoLeer(h.grdHistorial, QStringLiteral("Item"), 1).value_or(QString()).trimmed(),
                 QStringLiteral("4"));
    }

    // A value typed on both sides of its bounds: a meal's value above zero
    // and up to the largest the field takes.
    void valorDeUnaComidaTecleado_data()
    {
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QString>("guardado");  // empty: not saved
        QTest::newRow("un centavo") << "0.01" << "0.01";
        QTest::newRow("cero") << "0" << "";
        // The limits are tried one cent apart on each side: 0.01 and 999999.99 are stored, 0 and
        // 1000000 are not.
        QTest::newRow("el mayor") << "999999.99" << "999999.99";
        QTest::newRow("un centavo más que el mayor") << "1000000" << "";
    }
    void valorDeUnaComidaTecleado()
    {
        QFETCH(QString, tecleado);
        QFETCH(QString, guardado);
        Base b;
        auto w = Abrir();
        QVERIFY(Usuario::Mostrar(w.get()));
        QVERIFY(Usuario::Completar(w->fpValor[3], tecleado));
        Pruebas::LimpiarGanchos();
        // The answer is queued for all the rows, so a value that should be refused cannot stay
        // unsaved merely because nobody said Yes.
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(w->cmdAceptar));
        const QString ultima = b.Valor(QStringLiteral("SELECT printf('%d %.2f', Item, ValorCena) FROM ReintegrosParametros WHERE Empresa = 'ZOL' "
                                                      "ORDER BY Item DESC LIMIT 1"));
        if (guardado.isEmpty()) {
            QVERIFY(w->isVisible());
            // The blank after the 3 matters: it ends the version number, so a number such as 30
            // would not match.
            QVERIFY(ultima.startsWith(QLatin1String("3 ")));
            return;
        }
        QVERIFY(w->isHidden());
        QCOMPARE(ultima, QStringLiteral("4 ") + guardado);
        // Read back through a new window. Mostrado groups the thousands with commas, which are
        // removed so that "999,999.99" can be compared with "999999.99".
        QCOMPARE(Abrir()->fpValor[3]->Monto().Mostrado(2, false).remove(u','), guardado);
    }

    // The save refused by the server: its own check (a company it does not
    // hold), a refusal for any reason, a failed statement. The refusal is
    // the only message after the question; the editor stays with the value
    // typed and no version is stored.
    void unaGrabacionRechazadaDejaLaVentanaAbierta_data()
    {
        QTest::addColumn<QString>("empresa");
        QTest::addColumn<int>("forma");  // -1 the procedure as it is; else RechazoServidor::Forma
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("una empresa que no tiene") << "XXX" << -1 << "No se pudieron grabar los parámetros de gastos";
        QTest::newRow("rechazo del servidor") << "ZOL" << int(RechazoServidor::Forma::Retorno) << "No se pudieron grabar los parámetros de gastos";
        QTest::newRow("falla la sentencia") << "ZOL" << int(RechazoServidor::Forma::Error) << "Se perdió la conexión con el servidor";
    }
    void unaGrabacionRechazadaDejaLaVentanaAbierta()
    {
        QFETCH(QString, empresa);
        QFETCH(int, forma);
        QFETCH(QString, mensaje);
        Base b;
        auto w = Abrir();
        // The company is changed after loading, so the form holds valid parameters and passes its
        // own checks. The save then goes out for a company the server does not have, and the
        // refusal is the server's.
        w->Empresa = empresa;
        QVERIFY(Usuario::Mostrar(w.get()));
        QVERIFY(Usuario::Completar(w->fpValor[0], QStringLiteral("1650.5")));
        std::unique_ptr<RechazoServidor> r;
        // With -1 nothing is put in the way and the procedure refuses by itself.
        if (forma >= 0)
            r = std::make_unique<RechazoServidor>(QStringLiteral("Personal_Reintegros_Param_ABMD2"), mensaje, RechazoServidor::Forma(forma), 3);
        // Counts the versions of all companies, because a row wrongly stored under "XXX" would not
        // show in a count for ZOL.
        const QString antes = b.Valor(QStringLiteral("SELECT count(*) FROM ReintegrosParametros"));
        Pruebas::LimpiarGanchos();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(w->cmdAceptar));
        const QStringList textos = Pruebas::TextosMostrados();
        // Exactly two messages, the question and the refusal. The second is searched rather than
        // compared whole, so other text around the expected words is allowed.
        QVERIFY2(textos.size() == 2 && textos.last().contains(mensaje), qPrintable(textos.join(u'|')));
        QVERIFY(w->isVisible());
        QCOMPARE(w->fpValor[0]->Monto(), Importe::Leer(u"1650.5").value());
        QCOMPARE(b.Valor(QStringLiteral("SELECT count(*) FROM ReintegrosParametros")), antes);
    }

    void versionAnteriorDesdeElHistorial()
    {
        Base b;
        auto w = Abrir();
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmReintegroParametrosHis"), [](QWidget* v) {
            auto* h = static_cast<frmReintegroParametrosHis*>(v);
            QCOMPARE(h->grdHistorial->MaxRows(), 3);
            h->SeleccionarVersion(3);  // the oldest, item 1
        });
        w->cmdHistorial->click();
        // The history lists the newest first, so row 3 of 3 is item 1, and its breakfast value is
        // 900 instead of the 1500 in force.
        QCOMPARE(w->Item, QStringLiteral("1"));
        QCOMPARE(w->TipoOperacion, 2);
        QCOMPARE(w->fpValor[0]->Monto(), Importe::DeUnidades(900));
        // A past version can be looked at but not saved: both buttons of the editor give way to
        // cmdVolver and the values are disabled. isHidden is used because this window is never
        // shown, and isVisible would be false for its buttons whatever their state.
        QVERIFY(w->cmdAceptar->isHidden());
        QVERIFY(w->cmdCancelar->isHidden());
        QVERIFY(!w->cmdVolver->isHidden());
        QVERIFY(!w->fraValores->isEnabled());
        // "Volver" of the history leaves the version shown.
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmReintegroParametrosHis"),
                                         [](QWidget* v) { static_cast<frmReintegroParametrosHis*>(v)->cmdVolver->click(); });
        w->cmdHistorial->click();
        QCOMPARE(w->Item, QStringLiteral("1"));
    }

    void empresaSinParametros()
    {
        Base b;
        // Removes the versions of this company first, so that the window opens with nothing to
        // load.
        b.Sql(QStringLiteral("DELETE FROM ReintegrosParametros WHERE Empresa = 'RPA'"));
        auto w = Abrir(QStringLiteral("RPA"));
        QVERIFY(w->fpValor[0]->Monto().EsCero());
        QCOMPARE(w->fpCobra2[0]->Value(), QStringLiteral("00:00"));
        // An empty form is not an error when it opens, but its zero values and 00:00 hours do not
        // pass the checks until they are filled in.
        QVERIFY(!w->ValidarParametros());
        frmReintegroParametrosHis h;
        h.Empresa = QStringLiteral("RPA");
        h.Cargar();
        // The history tells the user that it is empty, and with no row to choose its selection
        // button is disabled.
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("No se han grabado datos anteriormente"));
        QVERIFY(!h.cmdSeleccionar->isEnabled());
    }
};

ZOLM_PRUEBA(PruebaReintegroParametros)

#include "tst_ReintegroParametros.moc"
