// The return pairing of models, opened from the model editor on the demo's
// models: the candidates for the outbound journey's end stops, pairing,
// replacing and removing the return, the questions and the write-back.
#include <QLineEdit>

#include "PlanificacionDePrueba.h"
#include "RechazoServidor.h"
#include "Usuario.h"
#include "planning/model_pairing/frmModelosAsignarVuelta.h"

namespace {
namespace tst_AsignarVueltaInterno {

// The cast gives null for a widget of another class, and AsignarVuelta dereferences the result, so
// the script has to be registered under the name of this dialog.
frmModelosAsignarVuelta* Dialogo(QWidget* w) { return qobject_cast<frmModelosAsignarVuelta*>(w); }

// The candidate row of a model code, 0 when the grid lacks it.
int FilaCandidato(const vaSpread* g, const QString& codigo)
{
    // Grid rows count from 1, which leaves 0 free to mean "not found". The code sits under the
    // header "Servicio" here, while FilaDe looks under "Codigo", so the two helpers are not
    // interchangeable.
    for (int f = 1; f <= g->MaxRows(); ++f)
        if (Celda(g, "Servicio", f) == codigo)
            return f;
    return 0;
}

// Opens the pairing from the editor and plays the user inside it.
void AsignarVuelta(frmModelosABM4& editor, const std::function<void(frmModelosAsignarVuelta&)>& usuario)
{
    // The script is registered before the click because the click is what opens the dialog. The
    // lambda holds usuario by reference, so it has to run before this function returns; the tests
    // count on that too when they read, right after the call, variables their script has set.
    Plataforma::GanchoModal::Guionar("frmModelosAsignarVuelta", [&](QWidget* w) { usuario(*Dialogo(w)); });
    editor.cmdAsignarVuelta->click();
}

} // namespace tst_AsignarVueltaInterno
} // namespace

// Each test builds its own PlanificacionDePrueba, so a pairing saved by one is not seen by the
// next. A failed QVERIFY or QCOMPARE inside a script returns from the lambda only: the test
// records the failure and goes on with the lines after AsignarVuelta.
class PruebaAsignarVuelta : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The outbound model and its journey, and the candidates the server
    // offers for its end stops, destination first; none chosen yet.
    void abreConElModeloYSusCandidatos()
    {
        namespace I = tst_AsignarVueltaInterno;
        // Declared before the editor so that it is destroyed after it: its destructor sets
        // NEEDED1::Aplicacion and NEEDED1::Seguridad to null, and the editor should be gone by
        // then. The other tests keep the same order.
        PlanificacionDePrueba p;
        auto e = AbrirEditor(p, "ZOL", "5107");
        // Proves that the script ran. If the dialog never opened, none of the checks inside the
        // lambda would run and the test would pass without having tested anything.
        bool visto = false;
        I::AsignarVuelta(*e, [&](frmModelosAsignarVuelta& d) {
            visto = true;
            QCOMPARE(d.windowTitle(), QString("Modelos - Asignar Vuelta"));
            QCOMPARE(d.txtCodigo->text(), QString("5107"));
            QCOMPARE(d.grdModeloIdaRecorrido->MaxRows(), e->grdRecorrido->MaxRows());
            // The text joins a stop code and a stop name: the first row of the journey gives the
            // origin (101), the last row the destination (125).
            QCOMPARE(d.txtOrigen->text(), "101 - " + Celda(d.grdModeloIdaRecorrido, "Parada", 1));
            QCOMPARE(d.txtDestino->text(), "125 - " + Celda(d.grdModeloIdaRecorrido, "Parada", d.grdModeloIdaRecorrido->MaxRows()));
            const QList<LlamadaVista> design = p.Llamadas("frmModelosAsignarVuelta_Design");
            QCOMPARE(design.size(), 1);
            // The return starts where the outbound journey ends, so for an outbound 101 to 125 the
            // call carries 125 and then 101.
            QCOMPARE(design[0].argumentos, (QStringList{"ZOL", "125", "101"}));
            QVERIFY(I::FilaCandidato(d.grdModelos, "5106") > 0);
            QVERIFY(!d.HayModeloSeleccionado());
            QVERIFY(!d.cmdQuitarAsignacion->isEnabled());
            // Accepting with no candidate chosen shows the notice and leaves the dialog open. The
            // list is compared whole, so it also shows that opening the editor and the dialog gave
            // no message.
            d.cmdAceptar->click();
            QCOMPARE(Pruebas::TextosMostrados(), QStringList{"No se realizaron modificaciones"});
            QVERIFY(d.isVisible());
            // Making a candidate's row the active one is enough to choose it:
            // HayModeloSeleccionado turns true and the fields and journey of the return are
            // filled.
            d.grdModelos->SetActiveCell(1, I::FilaCandidato(d.grdModelos, "5106"));
            QVERIFY(d.HayModeloSeleccionado());
            QCOMPARE(d.txtModeloVueltaCodigo->text(), QString("5106"));
            QCOMPARE(d.txtModeloVueltaOrigen->text(), Celda(d.grdModeloVueltaRecorrido, "Descripcion", 1));
            QVERIFY(!d.txtModeloVueltaOrigen->text().isEmpty());
            // Nothing was saved and the dialog is still visible, so the script has to close it
            // itself. Scripts that end with a successful save do not need this.
            d.hide();
        });
        QVERIFY(visto);
    }

    // Pairing from the editor: the question, the call and the new pairing
    // written back into the editor and stored.
    void emparejarDesdeElEditor()
    {
        namespace I = tst_AsignarVueltaInterno;
        PlanificacionDePrueba p;
        auto e = AbrirEditor(p, "ZOL", "5107");
        // Kept outside the script because the candidate grid belongs to the dialog; the hour read
        // from its row is compared later with the one written into the editor.
        QString hora;
        I::AsignarVuelta(*e, [&](frmModelosAsignarVuelta& d) {
            const int fila = I::FilaCandidato(d.grdModelos, "5106");
            hora = Celda(d.grdModelos, "Hora", fila);
            d.grdModelos->SetActiveCell(1, fila);
            // Messages and logged texts are emptied after the candidate is chosen and before the
            // answer is set, so the exact lists checked below hold only what Aceptar causes.
            Pruebas::LimpiarGanchos();
            p.odbc.Textos.clear();
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            d.cmdAceptar->click();
            QVERIFY(!d.isVisible());
        });
        QCOMPARE(Pruebas::TextosMostrados(),
                 (QStringList{"¿ Desea vincular el modelo 5107 al modelo 5106 ? \r\n\r\nAdvertencia: Si hay puesta a la venta "
                              "automatica se inactivará.",
                              "Se vincularon los servicios correctamente."}));
        const QList<LlamadaVista> vincular = p.Llamadas("Modelos_IdaVuelta_Vincular");
        QCOMPARE(vincular.size(), 1);
        // Company, outbound model, return model and user, in that order. Swapping the two models
        // would pair them the other way round.
        QCOMPARE(vincular[0].argumentos, (QStringList{"ZOL", "5107", "5106", "SUPERV"}));
        QCOMPARE(e->fpVueltaCodigo->text(), QString("5106"));
        QCOMPARE(e->fpVueltaHora->Value(), hora);
        QVERIFY(e->chkIda->isChecked());
        // One value checks two columns: "51061" is the return 5106 followed by Ida 1. The row of
        // 5106 reads "51070", its partner 5107 followed by Ida 0, so pairing updates both models.
        QCOMPARE(p.Valor("SELECT Vuelta || Ida FROM Modelos WHERE Empresa = 'ZOL' AND Modelo = '5107'"), QString("51061"));
        QCOMPARE(p.Valor("SELECT Vuelta || Ida FROM Modelos WHERE Empresa = 'ZOL' AND Modelo = '5106'"), QString("51070"));
    }

    // A model with a return: the question names it after a lone CR; a No
    // keeps the dialog and sends nothing.
    void laPreguntaNombraLaVueltaActual()
    {
        namespace I = tst_AsignarVueltaInterno;
        PlanificacionDePrueba p;
        auto e = AbrirEditor(p, "ZOL", "1007");
        // 1007 already has 1008 as its return, which is why the removal button is enabled here and
        // disabled for 5107 in the first test.
        I::AsignarVuelta(*e, [&](frmModelosAsignarVuelta& d) {
            QCOMPARE(d.txtVueltaCodigo->text(), QString("1008"));
            QVERIFY(d.cmdQuitarAsignacion->isEnabled());
            d.grdModelos->SetActiveCell(1, I::FilaCandidato(d.grdModelos, "5106"));
            Pruebas::LimpiarGanchos();
            p.odbc.Textos.clear();
            Plataforma::GanchoMensajes::Responder(vb::vbNo);
            d.cmdAceptar->click();
            QCOMPARE(Pruebas::TextosMostrados(),
                     QStringList{"¿ Desea vincular el modelo 1007 al modelo 5106 ? \r\n\r\nAdvertencia: Si hay puesta a la venta "
                                 "automatica se inactivará.\rSe eliminara la vinculacion actual al servicio 1008"});
            QVERIFY(d.isVisible());
            QVERIFY(p.Llamadas("Modelos_IdaVuelta_Vincular").isEmpty());
            d.hide();
        });
        QCOMPARE(e->fpVueltaCodigo->text(), QString("1008"));
    }

    // Removing the return is pending until saved; the editor then has no
    // return and stays the outbound model.
    void quitarLaVuelta()
    {
        namespace I = tst_AsignarVueltaInterno;
        PlanificacionDePrueba p;
        auto e = AbrirEditor(p, "ZOL", "1007");
        I::AsignarVuelta(*e, [&](frmModelosAsignarVuelta& d) {
            // The only clearing in this test. The messages of both clicks, the removal and the
            // acceptance, add up to the three texts compared after the script.
            Pruebas::LimpiarGanchos();
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            d.cmdQuitarAsignacion->click();
            QVERIFY(d.txtVueltaCodigo->text().isEmpty());
            // A red background marks the emptied field as a removal not yet saved.
            // HayDesasignacion reports the same state, and the server has received no call so far.
            QCOMPARE(d.txtVueltaCodigo->palette().color(QPalette::Base), QColor(255, 0, 0));
            QVERIFY(!d.cmdQuitarAsignacion->isEnabled());
            QVERIFY(d.HayDesasignacion());
            QVERIFY(p.Llamadas("Modelos_IdaVuelta_Desvincular").isEmpty());
            // Aceptar asks a second question of its own, so it needs its own answer; the Yes above
            // was for the removal button.
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            d.cmdAceptar->click();
        });
        QCOMPARE(Pruebas::TextosMostrados(), (QStringList{"Desea desasignar el modelo 1008 como vuelta de 1007?",
                                                          "Desea desvincular el servicio 1008 como vuelta de 1007?",
                                                          "Se desvincularon los servicios correctamente."}));
        QCOMPARE(Plataforma::GanchoMensajes::Mostrados().value(0).botones, vb::vbYesNo);
        // Unlinking takes only the outbound model: the call carries 1007 and not its return 1008.
        QCOMPARE(p.Llamadas("Modelos_IdaVuelta_Desvincular").value(0).argumentos, (QStringList{"ZOL", "1007", "SUPERV"}));
        QVERIFY(e->fpVueltaCodigo->text().isEmpty());
        QVERIFY(e->chkIda->isChecked());
        QCOMPARE(p.Valor("SELECT coalesce(Vuelta, '') FROM Modelos WHERE Empresa = 'ZOL' AND Modelo IN ('1007', '1008')"), QString());
    }

    // A pairing the server refuses keeps the dialog open, says so and
    // writes nothing back.
    void unRechazoNoSeDaPorBueno()
    {
        namespace I = tst_AsignarVueltaInterno;
        PlanificacionDePrueba p;
        auto e = AbrirEditor(p, "ZOL", "5107");
        I::AsignarVuelta(*e, [&](frmModelosAsignarVuelta& d) {
            // The candidate is chosen before the pre-link is inserted. The grid was filled on
            // opening and still offers 5106, so the refusal can only come from the server when it
            // receives the pairing.
            d.grdModelos->SetActiveCell(1, I::FilaCandidato(d.grdModelos, "5106"));
            // Meanwhile the return was pre-linked.
            p.Sql("INSERT INTO ModelosPreVinculaciones (Empresa, Modelo1, Modelo2, ParadaDesde, AltaFecha, AltaUsuario) "
                  "VALUES ('ZOL', '5106', '5105', 125, " + Pruebas::AhoraSql() + ", 'SUPERV')");
            Pruebas::LimpiarGanchos();
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            d.cmdAceptar->click();
            QVERIFY(d.isVisible());
            // The confirmation question is shown first, so the refusal is looked for as the last
            // text and not as the only one.
            QCOMPARE(Pruebas::TextosMostrados().last(),
                     QString("No es posible asignar un modelo Vuelta: el modelo 5106 esta Pre-Vinculado"));
            QVERIFY(!Pruebas::TextosMostrados().contains("Se vincularon los servicios correctamente."));
            d.hide();
        });
        QVERIFY(e->fpVueltaCodigo->text().isEmpty());
        QCOMPARE(p.Valor("SELECT coalesce(Vuelta, '') FROM Modelos WHERE Empresa = 'ZOL' AND Modelo = '5107'"), QString());
    }

    // The user pairs 5107 with 5106 (a click on the candidate, Aceptar and
    // Yes) or removes 1007's return; the server fails the call: its message
    // alone after the questions, the dialog open as the user left it, the
    // editor and the models as they were.
    void unaVinculacionQueElServidorRechaza_data()
    {
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<QString>("procedimiento");
        // The questions expected before the server's message. Pairing asks once, on Aceptar;
        // removing asks twice, on the removal button and again on Aceptar.
        QTest::addColumn<QStringList>("preguntas");
        const QString aviso = " ? \r\n\r\nAdvertencia: Si hay puesta a la venta automatica se inactivará.";
        QTest::newRow("vincular") << "5107" << "Modelos_IdaVuelta_Vincular"
                                  << QStringList{"¿ Desea vincular el modelo 5107 al modelo 5106" + aviso};
        QTest::newRow("desvincular") << "1007" << "Modelos_IdaVuelta_Desvincular"
                                     << QStringList{"Desea desasignar el modelo 1008 como vuelta de 1007?",
                                                    "Desea desvincular el servicio 1008 como vuelta de 1007?"};
    }
    void unaVinculacionQueElServidorRechaza()
    {
        namespace I = tst_AsignarVueltaInterno;
        QFETCH(QString, modelo);
        QFETCH(QString, procedimiento);
        QFETCH(QStringList, preguntas);
        PlanificacionDePrueba p;
        auto e = AbrirEditor(p, "ZOL", modelo);
        const QString vueltaAntes = e->fpVueltaCodigo->text();
        // Builds one string out of the four models, each as code, colon, return and Ida: 1007 with
        // return 1008 and Ida 1 gives "1007:10081". Sorting by model lets the readings before and
        // after be compared as plain text.
        const QString guardadas = "SELECT group_concat(Modelo || ':' || coalesce(Vuelta, '') || Ida, ',') FROM "
                                  "(SELECT * FROM Modelos WHERE Empresa = 'ZOL' AND Modelo IN ('1007', '1008', '5106', '5107') "
                                  "ORDER BY Modelo)";
        const QString antes = p.Valor(guardadas);
        const QString mensaje = "El modelo fue modificado por otro usuario";
        I::AsignarVuelta(*e, [&](frmModelosAsignarVuelta& d) {
            // The steps that follow are clicks made as a user makes them, so the dialog is shown
            // first.
            QVERIFY(Usuario::Mostrar(&d));
            Pruebas::LimpiarGanchos();
            if (modelo == "5107") {
                QVERIFY(Usuario::ClicCelda(d.grdModelos, 1, I::FilaCandidato(d.grdModelos, "5106")));
            } else {
                Plataforma::GanchoMensajes::Responder(vb::vbYes);
                QVERIFY(Usuario::Pulsar(d.cmdQuitarAsignacion));
            }
            // Read after the user's choice and before the failed save, to check that the refusal
            // leaves the chosen return as it was.
            const QString elegido = d.txtModeloVueltaCodigo->text();
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            {
                // The refusal object lives only in this block, around the one click it is meant
                // for. Rechazadas being 1 proves that the call was really sent and refused;
                // without it, a dialog that sent nothing would also leave the models unchanged.
                RechazoServidor r(procedimiento, mensaje, RechazoServidor::Forma::Error);
                QVERIFY(Usuario::Pulsar(d.cmdAceptar));
                QCOMPARE(r.Rechazadas(), 1);
            }
            QCOMPARE(Pruebas::TextosMostrados(), preguntas + QStringList{mensaje});
            QVERIFY(d.isVisible());
            QCOMPARE(d.txtModeloVueltaCodigo->text(), elegido);
            // The removal stays pending after the refusal for 1007, while for 5107 there never was
            // one.
            QCOMPARE(d.HayDesasignacion(), modelo == "1007");
            d.hide();
        });
        QCOMPARE(e->fpVueltaCodigo->text(), vueltaAntes);
        QCOMPARE(p.Valor(guardadas), antes);
    }

    // Opened as the planning board opens it, a saved pairing writes nothing
    // into the window that opened it.
    void desdeElTableroNoEscribeEnElLlamador()
    {
        namespace I = tst_AsignarVueltaInterno;
        PlanificacionDePrueba p;
        auto e = AbrirEditor(p, "ZOL", "5107");
        // Built directly, with the editor only as the window that opens it, so neither the
        // editor's button nor a modal script takes part.
        frmModelosAsignarVuelta d(e.get());
        d.Fijar("Empresa", "ZOL").Fijar("Modelo", "5107").Fijar("Hora", "22:45").Fijar("Recorrido", "101").Fijar("Origen", "RET");
        d.Fijar("Destino", "COR");
        // The origin text is put together from the Origen code set above and the name of the first
        // stop added: "RET" and "Retiro" give "RET - Retiro".
        d.RecorridoAgregarParada("Retiro", "", "22:45");
        d.RecorridoAgregarParada("Córdoba", "09:00", "");
        // Called once the fields and stops are set, since the search uses them: the logged
        // arguments are COR and RET, not the 125 and 101 of the editor's own journey.
        d.Cargar();
        QCOMPARE(p.Llamadas("frmModelosAsignarVuelta_Design").value(0).argumentos, (QStringList{"ZOL", "COR", "RET"}));
        QCOMPARE(d.txtOrigen->text(), QString("RET - Retiro"));
        d.grdModelos->SetActiveCell(1, I::FilaCandidato(d.grdModelos, "5106"));
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        d.Guardar();
        // The dialog keeps the saved return in its own field, while the editor still has no return
        // and its Ida stays false. Paired from the editor's button, both would have been written
        // back.
        QCOMPARE(d.ModeloVueltaCodigo, QString("5106"));
        QVERIFY(e->fpVueltaCodigo->text().isEmpty());
        QVERIFY(!e->Ida);
    }

    // No candidate: the message, once the dialog is on screen and over it,
    // and the dialog stays for cancelling.
    void sinCandidatos()
    {
        PlanificacionDePrueba p;
        // Annulling 5106 leaves 5107 without candidates. It is done before the dialog opens
        // because the candidates are read at that point.
        p.Sql("UPDATE Modelos SET Anulado = 1 WHERE Empresa = 'ZOL' AND Modelo = '5106'");
        auto e = AbrirEditor(p, "ZOL", "5107");
        tst_AsignarVueltaInterno::AsignarVuelta(*e, [&](frmModelosAsignarVuelta& d) {
            // No clearing comes before this, so the notice has to be the only message shown since
            // the start of the test.
            QCOMPARE(Pruebas::TextosMostrados(), QStringList{"No hay modelos disponibles para asociar como vuelta con esas paradas."});
            QCOMPARE(Plataforma::GanchoMensajes::Mostrados().value(0).icono, vb::vbInformation);
            QCOMPARE(Plataforma::GanchoMensajes::Mostrados().value(0).ventana, QString("Modelos - Asignar Vuelta"));
            QVERIFY(d.isVisible());
            d.hide();
        });
    }

    // A model's own return is among its candidates, so it can be chosen
    // again; another model's return is no candidate of anyone else.
    void laVueltaActualEsCandidataDeSuIda_data()
    {
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<bool>("ofrecida");
        QTest::newRow("su ida") << "1007" << true;
        QTest::newRow("otra ida de esas paradas") << "5107" << false;
    }
    void laVueltaActualEsCandidataDeSuIda()
    {
        namespace I = tst_AsignarVueltaInterno;
        QFETCH(QString, modelo);
        QFETCH(bool, ofrecida);
        PlanificacionDePrueba p;
        // Checks the starting data: "10081" is return 1008 followed by Ida 1. If the demo models
        // lost this pairing, the test would stop here and not fail later for an unclear reason.
        QCOMPARE(p.Valor("SELECT Vuelta || Ida FROM Modelos WHERE Empresa = 'ZOL' AND Modelo = '1007'"), QString("10081"));
        auto e = AbrirEditor(p, "ZOL", modelo);
        bool visto = false;
        I::AsignarVuelta(*e, [&](frmModelosAsignarVuelta& d) {
            visto = true;
            // 5106 is offered to both models, so finding it shows that the list was loaded; a
            // missing 1008 then means it was left out, not that the grid is empty.
            QVERIFY(I::FilaCandidato(d.grdModelos, "5106") > 0);
            QCOMPARE(I::FilaCandidato(d.grdModelos, "1008") > 0, ofrecida);
            d.hide();
        });
        QVERIFY(visto);
    }

    // Cancelling with a pairing marked for removal asks; No keeps the
    // dialog and what is pending. With nothing pending it closes unasked.
    void cancelarPreguntaSoloConAlgoPendiente_data()
    {
        QTest::addColumn<bool>("quitada");
        QTest::newRow("la vuelta quitada") << true;
        QTest::newRow("nada cambiado") << false;
    }
    void cancelarPreguntaSoloConAlgoPendiente()
    {
        namespace I = tst_AsignarVueltaInterno;
        QFETCH(bool, quitada);
        PlanificacionDePrueba p;
        auto e = AbrirEditor(p, "ZOL", "1007");
        I::AsignarVuelta(*e, [&](frmModelosAsignarVuelta& d) {
            // With a removal pending, the first Cancelar is answered No and must change nothing;
            // the second, further down and shared by both rows, is answered Yes and closes the
            // dialog.
            if (quitada) {
                Plataforma::GanchoMensajes::Responder(vb::vbYes);
                d.cmdQuitarAsignacion->click();
                // Drops the question of the removal button, so that the list compared next holds
                // only the one asked by Cancelar.
                Pruebas::LimpiarGanchos();
                Plataforma::GanchoMensajes::Responder(vb::vbNo);
                d.cmdCancelar->click();
                QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Desea salir sin guardar los cambios?"});
                QVERIFY(d.isVisible());
                QVERIFY(d.HayDesasignacion());
            }
            Pruebas::LimpiarGanchos();
            // An answer is set only where a question is expected. With nothing pending, the list
            // of messages must be empty.
            if (quitada)
                Plataforma::GanchoMensajes::Responder(vb::vbYes);
            d.cmdCancelar->click();
            QCOMPARE(Pruebas::TextosMostrados(), quitada ? QStringList{"Desea salir sin guardar los cambios?"} : QStringList());
            QVERIFY(!d.isVisible());
        });
        QCOMPARE(e->fpVueltaCodigo->text(), QString("1008"));
        // The logged texts are not cleared in this test, so this covers all of it: neither
        // removing the return nor leaving with Yes sent the unlinking to the server.
        QVERIFY(p.Llamadas("Modelos_IdaVuelta_Desvincular").isEmpty());
    }
};
ZOLM_PRUEBA(PruebaAsignarVuelta)
#include "tst_AsignarVuelta.moc"
