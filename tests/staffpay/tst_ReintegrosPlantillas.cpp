// The crew picker and the reimbursement templates against a fresh demo
// database: the default crew of a service, the choice among more than
// three, the template list with its annulled ones, and the template editor's
// amounts, checks and save.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "AplicacionEnServidor.h"
#include "Pruebas.h"
#include "RechazoServidor.h"
#include "Usuario.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/fpCurrency.h"
#include "platform/fpLongInteger.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "staffpay/reimbursements/frmReintegrosPTramos.h"
#include "staffpay/reimbursements/frmReintegrosPlantillas.h"
#include "staffpay/reimbursements/frmReintegrosPlantillasABM.h"

// The first cases test the crew picker on a service with exactly three people, adding a fourth
// where a choice is needed; the rest test the template list and its editor. Each case makes its
// own Base and checks results in the widgets, in the recorded messages and by SQL. A modal window
// is driven by a script given to GanchoModal, which must be registered before the action that
// opens the window. Answers to questions are likewise set before the command that asks them.
class PruebaReintegrosPlantillas : public QObject {
    Q_OBJECT

    struct Base : AplicacionEnServidor {
        // The user is set on construction, and the cases create Base before their windows, so it
        // is in place when they load.
        Base() { app.Usuario = QStringLiteral("SUPERV"); }
        QString Valor(const QString& sql) const { return servidor.ConsultarSql(sql); }
    };
    // The id is used in the SQL of the cases, while codigo and fecha are what the picker receives.
    // The legajos keep the order first driver, second driver, attendant, which the comparison with
    // C1, C2 and Az relies on.
    struct Servicio {
        QString id, codigo, fecha;
        QStringList legajos;
    };
    static Servicio ConTresPersonas(const Base& b)
    {
        Servicio s;
        // The service must have its three posts filled and nobody else on its legs, so that one
        // added person makes exactly four. The IS NOT NULL conditions matter to the NOT IN as
        // well: with a null in its list it would never be true, and an extra person would go
        // unnoticed.
        s.id = b.Valor(QStringLiteral(
            "SELECT ServicioId FROM Servicios WHERE Empresa = 'ZOL' AND Chofer1 IS NOT NULL AND Chofer2 IS NOT NULL"
            " AND Azafata IS NOT NULL AND NOT EXISTS (SELECT 1 FROM ServiciosTramosPersonal t WHERE t.ServicioId = Servicios.ServicioId"
            "                                         AND t.Legajo NOT IN (Chofer1, Chofer2, Azafata))"
            " ORDER BY Fecha LIMIT 1"));
        s.codigo = b.Valor(QStringLiteral("SELECT Servicio FROM Servicios WHERE ServicioId = ") + s.id);
        // The date is passed as text, day first and down to the minute.
        s.fecha = b.Valor(QStringLiteral("SELECT strftime('%d/%m/%Y %H:%M', Fecha) FROM Servicios WHERE ServicioId = ") + s.id);
        for (const char* c : {"Chofer1", "Chofer2", "Azafata"})
            s.legajos << b.Valor(QStringLiteral("SELECT %1 FROM Servicios WHERE ServicioId = %2").arg(QLatin1String(c), s.id));
        return s;
    }
    // Only sets the inputs; nothing is loaded or shown yet. The caller then either asks for
    // PersonalPorDefecto or shows the window as modal.
    static std::unique_ptr<frmReintegrosPTramos> Picker(const Servicio& s)
    {
        auto w = std::make_unique<frmReintegrosPTramos>();
        w->Empresa = QStringLiteral("ZOL");
        w->Servicio = s.codigo;
        w->Fecha = s.fecha;
        return w;
    }

private slots:
    void tresPersonasSeTomanSinPreguntar()
    {
        Base b;
        const Servicio s = ConTresPersonas(b);
        auto w = Picker(s);
        // True means the crew was settled without asking, so the three fields are already filled
        // in and Cancelar is false.
        QVERIFY(w->PersonalPorDefecto());
        QCOMPARE(QStringList({w->LegajoC1, w->LegajoC2, w->LegajoAz}), s.legajos);
        QCOMPARE(w->EmpresaC1, QStringLiteral("ZOL"));
        QVERIFY(!w->Cancelar);
    }

    void masDeTresSeEligen()
    {
        Base b;
        const Servicio s = ConTresPersonas(b);
        const QString extra = b.Valor(QStringLiteral("SELECT max(Legajo) FROM Personal WHERE Empresa = 'ZOL' AND Funcion = 'Conductor'"));
        // The REPLACE lets the insert work even if the service already has a row under that key.
        // The added driver must not be one of the three already there; the check for four rows
        // below would reveal it.
        b.Sql(QStringLiteral("INSERT OR REPLACE INTO ServiciosTramosPersonal (ServicioId, Orden, Rol, Empresa, Legajo) VALUES (%1, 3, 'C2', 'ZOL', %2)")
                  .arg(s.id, extra));
        auto w = Picker(s);
        // False means that someone has to choose: the four candidates are in the grid and no field
        // has been filled.
        QVERIFY(!w->PersonalPorDefecto());
        QCOMPARE(w->grdPersonal->MaxRows(), 4);
        QVERIFY(w->LegajoC1.isEmpty());
        w->ValidarSeleccionPersonal();
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("Debe seleccionar al menos 1 persona"));
        // Four selected is one over the limit. The refusal must also leave the fields empty, not
        // filled with the first three.
        for (int f = 1; f <= 4; ++f)
            w->grdPersonal->SetFilaSeleccionada(f, true);
        w->ValidarSeleccionPersonal();
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("Debe seleccionar un máximo de 3 personas"));
        QVERIFY(w->LegajoC1.isEmpty());
        // Each row is set one way or the other, so this also clears rows 1 and 3 from the previous
        // attempt and leaves just 2 and 4.
        for (int f = 1; f <= 4; ++f)
            w->grdPersonal->SetFilaSeleccionada(f, f == 4 || f == 2);
        w->ValidarSeleccionPersonal();
        const int colLegajo = 3;
        // The two selected rows go to C1 and C2, and with no third person Az stays empty. The
        // expected values are read from the grid, so the case does not depend on particular staff
        // numbers.
        QCOMPARE(w->LegajoC1, w->grdPersonal->GetText(colLegajo, 2).trimmed());
        QCOMPARE(w->LegajoC2, w->grdPersonal->GetText(colLegajo, 4).trimmed());
        QVERIFY(w->LegajoAz.isEmpty());
        QVERIFY(!w->Cancelar);
    }

    void cerrarEsCancelar()
    {
        Base b;
        const Servicio s = ConTresPersonas(b);
        // A fourth person is added here too, this time an attendant, so that the window has a
        // choice to offer.
        b.Sql(QStringLiteral("INSERT OR REPLACE INTO ServiciosTramosPersonal (ServicioId, Orden, Rol, Empresa, Legajo)"
                             " SELECT %1, 2, 'AZ', 'ZOL', max(Legajo) FROM Personal WHERE Empresa = 'ZOL' AND Funcion = 'Auxiliar'").arg(s.id));
        auto w = Picker(s);
        // Registered before MostrarModal, since the script is what closes the window. It closes it
        // without choosing anybody, which has to count as cancelling.
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmReintegrosPTramos"), [](QWidget* v) { v->close(); });
        Plataforma::MostrarModal(w.get());
        QVERIFY(w->Cancelar);
        QCOMPARE(w->lblServicio->text(), s.codigo);
    }

    void listaDePlantillas()
    {
        Base b;
        frmReintegrosPlantillas w;
        w.Empresa = QStringLiteral("ZOL");
        w.Cargar();
        QCOMPARE(w.grdPlantillas->MaxRows(), 3);
        // The box swaps the list and does not extend it: from the 3 active templates to the 1
        // annulled, not to 4. It reloads at once, and the button changes from annulling to
        // activating.
        w.chkVerAnulados->setChecked(true);
        QCOMPARE(w.cmdAnular->text(), QStringLiteral("Ac&tivar"));
        QCOMPARE(w.grdPlantillas->MaxRows(), 1);
        QCOMPARE(w.grdPlantillas->GetText(1, 1).trimmed(), QStringLiteral("VER"));
        // Reactivating it, after the question.
        Plataforma::GanchoMensajes::Responder(vb::vbNo);
        // Answering No must leave the template annulled; only the second round, answered Yes,
        // writes the 0.
        w.AnularActivarPlantilla();
        QCOMPARE(b.Valor(QStringLiteral("SELECT Anulada FROM Reintegros_Plantillas WHERE Codigo = 'VER'")), QStringLiteral("1"));
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        w.AnularActivarPlantilla();
        QCOMPARE(Plataforma::GanchoMensajes::Mostrados().first().texto,
                 QStringLiteral("¿Está seguro de activar a la plantilla seleccionada?"));
        QCOMPARE(b.Valor(QStringLiteral("SELECT Anulada FROM Reintegros_Plantillas WHERE Codigo = 'VER'")), QStringLiteral("0"));
        // Once reactivated, the template no longer belongs in the annulled list. That was its only
        // row, so the reload finds nothing and says so.
        QCOMPARE(w.grdPlantillas->MaxRows(), 0);
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("No hay datos para la consulta solicitada"));
        // With the grid empty there is no selection, and the command must report it; no script is
        // registered here for an editor.
        w.cmdModificar->click();
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("No hay ninguna plantilla seleccionada"));
    }

    void editorCalculaValidaYGraba()
    {
        Base b;
        frmReintegrosPlantillas lista;
        lista.Empresa = QStringLiteral("ZOL");
        lista.Cargar();
        // The script runs inside the click on cmdAgregar further down. A failed check in it
        // returns from the lambda only, not from the test, so the checks after the click still
        // run.
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmReintegrosPlantillasABM"), [](QWidget* v) {
            auto* e = static_cast<frmReintegrosPlantillasABM*>(v);
            QCOMPARE(e->Uni[0]->Monto(), Importe::DeUnidades(1500));
            // Each refused save leaves the editor open, and the next step corrects just that
            // fault. This pins the order of the checks: length, blanks, description, amounts. "T
            // 1" has three characters, so it passes the first and is stopped by the second.
            e->txtCodigo->setText(QStringLiteral("T1"));
            e->cmdAceptar->click();
            QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("El código debe tener 3 caracteres"));
            e->txtCodigo->setText(QStringLiteral("T 1"));
            e->cmdAceptar->click();
            QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("El código no puede contener espacios en blanco"));
            e->txtCodigo->setText(QStringLiteral("TUR"));
            e->cmdAceptar->click();
            QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("Debe ingresar una descripción válida"));
            e->txtDescripcion->setText(QStringLiteral("Turismo"));
            e->cmdAceptar->click();
            QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("Debe setear algún valor para la plantilla"));
            // Two breakfasts at 1500 make 3000, and the fixed 100 brings the total to 3100. One
            // unit of concept 4, the bed, adds 8000 for 11100. The totals are read with no save in
            // between, so they must follow each change.
            e->Cant[0]->SetValue(QStringLiteral("2"));
            e->fpMontoFijo->SetValue(QStringLiteral("100"));
            QCOMPARE(e->Imp[0]->Monto(), Importe::DeUnidades(3000));
            QCOMPARE(e->fpTotal->Monto(), Importe::DeUnidades(3100));
            e->Cant[4]->SetValue(QStringLiteral("1"));
            QCOMPARE(e->fpTotal->Monto(), Importe::DeUnidades(3100 + 8000));
            e->cmdAceptar->click();
        });
        lista.cmdAgregar->click();
        QVERIFY(lista.Exito);
        // Reads the saved row as one text, which checks in a single comparison that index 0 went
        // to DesayunoCant and index 4 to CamaCant.
        QCOMPARE(b.Valor(QStringLiteral("SELECT printf('%s %d %d %.2f', Descripcion, DesayunoCant, CamaCant, MontoFijo)"
                                        " FROM Reintegros_Plantillas WHERE Empresa = 'ZOL' AND Codigo = 'TUR'")),
                 QStringLiteral("Turismo 2 1 100.00"));
        QCOMPARE(lista.grdPlantillas->MaxRows(), 4);
        // Consultation: only "Volver", nothing editable, no reload asked.
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmReintegrosPlantillasABM"), [](QWidget* v) {
            auto* e = static_cast<frmReintegrosPlantillasABM*>(v);
            // isHidden tells whether the widget itself was hidden, whether or not its window is on
            // screen; isVisible would depend on the window too.
            QVERIFY(e->cmdAceptar->isHidden());
            QVERIFY(!e->cmdVolver->isHidden());
            QVERIFY(!e->fraCalculos->isEnabled());
            QVERIFY(!e->txtCodigo->text().isEmpty());
            e->cmdVolver->click();
        });
        lista.cmdConsultar->click();
        // Exito was true after the addition, so this also checks that it does not carry over from
        // one operation to the next.
        QVERIFY(!lista.Exito);
    }

    // Uses the editor without the list, so the case itself sets the company, the code and the
    // operation, all before Cargar. The code identifies the row to update, and hence its box must
    // be disabled.
    void modificarNoCambiaElCodigo()
    {
        Base b;
        frmReintegrosPlantillasABM e;
        e.Empresa = QStringLiteral("ZOL");
        e.Codigo = QStringLiteral("NOC");
        e.TipoOperacion = 1;
        e.Cargar();
        QVERIFY(!e.txtCodigo->isEnabled());
        QCOMPARE(e.Cant[4]->Valor(), 1);
        // The stored template adds up to 14800, of which 800 is the fixed amount. A second bed
        // takes its part from 8000 to 16000 and the total to 22800.
        QCOMPARE(e.fpTotal->Monto(), Importe::DeUnidades(1500 + 4500 + 8000 + 800));
        e.Cant[4]->SetValue(QStringLiteral("2"));
        QCOMPARE(e.fpTotal->Monto(), Importe::DeUnidades(1500 + 4500 + 16000 + 800));
        e.cmdAceptar->click();
        QCOMPARE(b.Valor(QStringLiteral("SELECT CamaCant FROM Reintegros_Plantillas WHERE Empresa = 'ZOL' AND Codigo = 'NOC'")),
                 QStringLiteral("2"));
    }

    // A change typed into the editor and refused by the server (any reason,
    // or the template deleted by another user meanwhile): the refusal is the
    // only message, the editor stays with what was typed and the table keeps
    // the template as it was; saved again, the list and the reopened editor
    // show the new amounts.
    void unaModificacionRechazadaDejaElEditorConLoEscrito_data()
    {
        // The flag chooses how the save is refused. In the first row the message is the one the
        // test injects; in the second it must come from the program itself when the template is no
        // longer there.
        QTest::addColumn<bool>("borrada");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("rechazo del servidor") << false << "La plantilla está en uso en un vale que se está grabando";
        QTest::newRow("borrada entretanto") << true << "No existe la plantilla NOC";
    }
    void unaModificacionRechazadaDejaElEditorConLoEscrito()
    {
        QFETCH(bool, borrada);
        QFETCH(QString, mensaje);
        Base b;
        // The same query is run before, after the refusal and after the save. It gives quantity
        // and fixed amount as one text, and an empty string once the row is deleted.
        const QString antes = QStringLiteral("SELECT printf('%d %.2f', CamaCant, MontoFijo) FROM Reintegros_Plantillas "
                                             "WHERE Empresa = 'ZOL' AND Codigo = 'NOC'");
        const QString original = b.Valor(antes);
        QCOMPARE(original, QStringLiteral("1 800.00"));
        frmReintegrosPlantillas lista;
        lista.Empresa = QStringLiteral("ZOL");
        lista.Cargar();
        QVERIFY(Usuario::Mostrar(&lista));
        // Grid rows count from 1, so 0 stands for not found and the check after the loop stops the
        // case before it clicks on a wrong row.
        int fila = 0;
        for (int f = 1; f <= lista.grdPlantillas->MaxRows(); ++f)
            if (lista.grdPlantillas->GetText(1, f).trimmed() == QLatin1String("NOC"))
                fila = f;
        QVERIFY(fila > 0);
        QVERIFY(Usuario::ClicCelda(lista.grdPlantillas, 2, fila));
        bool cerrado = false;
        // Captures by reference are fine because the script runs inside the press of cmdModificar,
        // while these locals are still alive.
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmReintegrosPlantillasABM"), [&](QWidget* v) {
            auto* e = static_cast<frmReintegrosPlantillasABM*>(v);
            QVERIFY(Usuario::Mostrar(e));
            // The Tab after typing takes the focus out of the box, as a user would, before the
            // total is read.
            QVERIFY(Usuario::EscribirSobre(e->Cant[4], QStringLiteral("2")) && Usuario::Tab());
            QVERIFY(Usuario::EscribirSobre(e->fpMontoFijo, QStringLiteral("850.5")) && Usuario::Tab());
            // Amounts here are in ten-thousandths: 8505000 is 850.50, and 22000 times 10000 plus
            // that is 22850.50.
            QCOMPARE(e->fpTotal->Monto(), Importe::DeDiezmilesimos((1500 + 4500 + 16000) * 10000LL + 8505000));
            // Empties what was recorded so far, so that the comparison below can demand that the
            // refusal be the only message.
            Pruebas::LimpiarGanchos();
            {
                // The block limits the life of the interference: both objects are gone at its end,
                // so the second save meets no refusal. Only the one that the row needs is created,
                // hence the pointers.
                std::unique_ptr<RechazoServidor> rechazo;
                std::unique_ptr<AntesDeLlamada> otro;
                // The deletion takes place right before the procedure is called, when the editor
                // has already loaded the template and the user has typed the changes.
                if (borrada)
                    otro = std::make_unique<AntesDeLlamada>(QStringLiteral("Personal_Reintegros_Plant_ABM"), [&b] {
                        b.Sql(QStringLiteral("DELETE FROM Reintegros_Plantillas WHERE Empresa = 'ZOL' AND Codigo = 'NOC'"));
                    });
                else
                    rechazo = std::make_unique<RechazoServidor>(QStringLiteral("Personal_Reintegros_Plant_ABM"), mensaje);
                QVERIFY(Usuario::Pulsar(e->cmdAceptar));
            }
            QCOMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
            QVERIFY(e->isVisible());
            QCOMPARE(e->Cant[4]->Valor(), 2);
            QCOMPARE(e->fpMontoFijo->Monto(), Importe::DeDiezmilesimos(8505000));
            QCOMPARE(b.Valor(antes), borrada ? QString() : original);
            // With the template deleted a retry has nothing to update, so the editor is cancelled.
            // The return leaves the script only; the test goes on after the press of cmdModificar
            // and expects Exito to be false.
            if (borrada) {
                QVERIFY(Usuario::Pulsar(e->cmdCancelar));
                return;
            }
            // Saves again without typing anything, which proves that the editor kept the values
            // and can still save after a refusal.
            QVERIFY(Usuario::Pulsar(e->cmdAceptar));
            cerrado = !e->isVisible();
        });
        QVERIFY(Usuario::Pulsar(lista.cmdModificar));
        QCOMPARE(lista.Exito, !borrada);
        if (borrada)
            return;
        QVERIFY(cerrado);
        QCOMPARE(b.Valor(antes), QStringLiteral("2 850.50"));
        // Reopened, the editor shows what was saved.
        QVERIFY(Usuario::ClicCelda(lista.grdPlantillas, 2, fila));
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmReintegrosPlantillasABM"), [&](QWidget* v) {
            auto* e = static_cast<frmReintegrosPlantillasABM*>(v);
            QCOMPARE(e->Cant[4]->Valor(), 2);
            QCOMPARE(e->fpMontoFijo->Monto(), Importe::DeDiezmilesimos(8505000));
            QCOMPARE(e->fpTotal->Monto(), Importe::DeDiezmilesimos((1500 + 4500 + 16000) * 10000LL + 8505000));
            v->close();
        });
        QVERIFY(Usuario::Pulsar(lista.cmdConsultar));
    }

    // Another user deleted the template after the list was read: the
    // annulment's refusal is shown after the question, not taken for done.
    void unaAnulacionDeUnaPlantillaBorradaSeRechaza()
    {
        Base b;
        frmReintegrosPlantillas lista;
        lista.Empresa = QStringLiteral("ZOL");
        lista.Cargar();
        QVERIFY(Usuario::Mostrar(&lista));
        QVERIFY(Usuario::ClicCelda(lista.grdPlantillas, 2, 1));
        const QString codigo = lista.grdPlantillas->GetText(1, 1).trimmed();
        // This object stays alive until the end of the case, so it is in force when the annulment
        // calls the procedure. The code is captured by value.
        AntesDeLlamada otro(QStringLiteral("Personal_Reintegros_Plant_Baja"), [&b, codigo] {
            b.Sql(QStringLiteral("DELETE FROM Reintegros_Plantillas WHERE Empresa = 'ZOL' AND Codigo = '%1'").arg(codigo));
        });
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(lista.cmdAnular));
        // One call shows that the annulment did reach the server and that the deletion came first;
        // without it the message could have another cause.
        QCOMPARE(otro.Veces(), 1);
        // Text 0 is the question and text 1 the refusal. With only one message, value(1) gives an
        // empty string and the comparison fails cleanly, where an index would go out of range.
        QCOMPARE(Pruebas::TextosMostrados().value(1), QStringLiteral("No existe la plantilla ") + codigo);
        // Of the 3 active templates 2 remain, so the list is read again even though the annulment
        // was refused.
        QCOMPARE(lista.grdPlantillas->MaxRows(), 2);
    }
};

ZOLM_PRUEBA(PruebaReintegrosPlantillas)

#include "tst_ReintegrosPlantillas.moc"
