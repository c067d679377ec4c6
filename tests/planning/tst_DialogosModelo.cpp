// The model's small dialogs: the international list header left pending in
// the model editor and sent first with its save; the pre-assigned crew with
// its checks; the agency commissions and which rows a save sends; the
// annulment's comment; each save refused by the server.

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "PlanificacionDePrueba.h"
#include "RechazoServidor.h"
#include "Usuario.h"
#include "planning/model_options/frmModelosAnular.h"
#include "planning/model_options/frmModelosComisionAgencias.h"
#include "planning/model_options/frmModelosPasajeroIntCab.h"
#include "planning/model_options/frmModelosPreasignarPersonal.h"

namespace tst_DialogosModeloInterno {

using Personal = frmModelosPreasignarPersonal;

// A person as the staff lists name them.
QString Nombre(PlanificacionDePrueba& p, int legajo)
{
    // The text is built in the query with the shape the combos and labels use, "Legajo Apellido,
    // Nombres", so a test can both type it into a combo and compare it with what the dialog shows.
    return p.Valor(QStringLiteral("SELECT Legajo || ' ' || Apellido || ', ' || Nombres FROM Personal WHERE Legajo = %1").arg(legajo));
}

// The window comes back loaded but not shown. Tests that only read it use it so; those that type
// or click call Usuario::Mostrar first. The caller builds its PlanificacionDePrueba before this,
// since Cargar reads the planning data.
std::unique_ptr<Personal> AbrirPersonal(const QString& modelo = QStringLiteral("1001"))
{
    auto w = std::make_unique<Personal>();
    // Company and model are set before Cargar, which takes them as the key of its query.
    w->ModeloEmpresa = QStringLiteral("ZOL");
    w->ModeloCodigo = modelo;
    w->Cargar();
    return w;
}

// A role's person chosen as the planner does: typed over the combo's text, then Tab.
void ElegirItem(QComboBox* combo, const QString& texto)
{
    // A failed QVERIFY returns from this helper only, so the test that called it goes on with the
    // failure already recorded. It also needs the helper to return void.
    QVERIFY(Usuario::Elegir(combo, texto));
    QVERIFY(Usuario::Tab());
}

// The company of a role chosen by its item, whose code is that.
void ElegirEmpresa(QComboBox* combo, const QString& codigo)
{
    // The blank after the code keeps the match to the whole code: "RPA " finds "RPA ..." but not a
    // longer code that only begins with RPA. findText gives -1 when no item matches, and the next
    // line reports the code that was sought.
    const int i = combo->findText(codigo + QLatin1Char(' '), Qt::MatchStartsWith);
    QVERIFY2(i >= 0, qPrintable(codigo));
    // Goes on with the item's full text, so the company is chosen by the same typing and Tab as a
    // person.
    ElegirItem(combo, combo->itemText(i));
}

// A role emptied as the planner does: its text selected and deleted, then Tab.
void Vaciar(QComboBox* combo)
{
    QVERIFY(Usuario::EscribirSobre(combo->lineEdit(), QString()));
    // Tests that a role can be left with no person at all. The save then sends -1 for it, as
    // grabarYReabrir checks with "AZ -1".
    QVERIFY(Usuario::Tecla(QKeySequence(Qt::Key_Delete)));
    QVERIFY(Usuario::Tab());
}

// The person stored for a role of a ZOL model, as text. The max without GROUP BY gives one row
// even when nothing matches, and coalesce turns its null into '', so a role with nobody compares
// equal to QString().
QString Rol(PlanificacionDePrueba& p, const QString& modelo, const QString& rol)
{
    return p.Valor(QStringLiteral("SELECT coalesce(max(pp.Legajo), '') FROM ModelosPersonalPreasignado pp JOIN Modelos m "
                                  "ON m.ModeloId = pp.ModeloId WHERE m.Empresa = 'ZOL' AND m.Modelo = '%1' AND pp.Rol = '%2'")
                       .arg(modelo, rol));
}

// The roles the save sent, as "role person".
QStringList RolesEnviados(PlanificacionDePrueba& p)
{
    // Argument 0 is the model's id and 3 the user; 1 and 2 are the role and the person, giving for
    // example "C2 2004". The list keeps the order of the calls, and an empty list means the save
    // sent no role.
    QStringList r;
    for (const LlamadaVista& l : p.Llamadas("Modelos_Personal_Preasignado_Insertar"))
        r << l.argumentos.value(1) + QLatin1Char(' ') + l.argumentos.value(2);
    return r;
}

// Like AbrirPersonal, it returns the dialog loaded but hidden, with the key set before Cargar.
std::unique_ptr<frmModelosComisionAgencias> AbrirComisiones(const QString& modelo = QStringLiteral("1001"))
{
    auto w = std::make_unique<frmModelosComisionAgencias>();
    w->Empresa = QStringLiteral("ZOL");
    w->Servicio = modelo;
    w->Cargar();
    return w;
}

// Grid rows count from 1, which leaves 0 free to mean that the agency isn't listed. The code is
// trimmed because the cell may carry blanks around it.
int FilaAgencia(const frmModelosComisionAgencias& w, const QString& agencia)
{
    for (int f = 1; f <= w.grdAgencias->MaxRows(); ++f)
        if (Celda(w.grdAgencias, "Codigo", f).trimmed() == agencia)
            return f;
    return 0;
}

// The agency's commission box clicked until it shows the mark.
void Marcar(frmModelosComisionAgencias& w, const QString& agencia, bool comision)
{
    const int f = FilaAgencia(w, agencia);
    // Without this check a missing agency would go on as row 0, which is no agency's row.
    QVERIFY2(f > 0, qPrintable(agencia));
    QString columna = QStringLiteral("Comision");
    // The column is looked up by name, so the click still lands on the mark if the grid's columns
    // are reordered.
    const int col = FuncionesVarias::GrillaBuscarColumna(w.grdAgencias, columna);
    // A click inverts the mark, so it is given only when the cell differs from what is wanted:
    // from "0" with comision true, one click gives "1"; from "1" with true, none. The comparison
    // after it proves that the click took effect.
    if ((Celda(w.grdAgencias, "Comision", f) == QLatin1String("1")) != comision)
        QVERIFY(Usuario::ClicCelda(w.grdAgencias, col, f));
    QCOMPARE(Celda(w.grdAgencias, "Comision", f), comision ? QString("1") : QString("0"));
}

// The rows the save sent, as "agency before now".
QStringList FilasEnviadas(PlanificacionDePrueba& p)
{
    // Argument 1 is the agency, 3 its mark as loaded and 4 its mark now: "RET001 1 0" is an agency
    // that was marked and has been unmarked.
    QStringList r;
    for (const LlamadaVista& l : p.Llamadas("Agencias_Empresas_Modelos_Tmp_Ins"))
        r << l.argumentos.value(1) + QLatin1Char(' ') + l.argumentos.value(3) + QLatin1Char(' ') + l.argumentos.value(4);
    return r;
}

// The four stored texts in one string, for comparing the header in a single step. Tests take one
// with section: section('|', 2, 2) is Por. In SQL a null joined with || makes the whole result
// null, so one null text would empty all four.
QString Cabecera(PlanificacionDePrueba& p, const QString& modelo)
{
    return p.Valor(QStringLiteral("SELECT SalidaDe || '|' || EntradaA || '|' || Por || '|' || ConsignadoA FROM ModelosPasajerosIntCabecera "
                                  "WHERE Empresa = 'ZOL' AND Modelo = '%1'")
                       .arg(modelo));
}

// The header window the editor left loaded goes, as the board makes it go.
void DescargarCabecera()
{
    // The window is reached by name because it can outlive the click that opened it: while a
    // header is pending it stays loaded so as to show it again. With no live instance there is
    // nothing to do.
    if (Ventana* v = Ventana::InstanciaViva("frmModelosPasajeroIntCab"))
        v->Descargar();
}

// Each test makes its own PlanificacionDePrueba, and the expected values count on the starting
// data: conductor 2 of model 1001 is taken to be 1003 even in tests that run after grabarYReabrir
// has stored 2004. A test that relied on what another one saved would break with the order of the
// slots.
class PruebaDialogosModelo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this after each test function, and after each data row, even when it failed. It
    // keeps a header window left alive by one test from being found by the next.
    void cleanup() { DescargarCabecera(); }

    // ---- the international list header

    // The stored header of a model being modified; none for a new one.
    void laCabeceraSegunElModo_data()
    {
        // "modo" is the third argument expected in the load call. Both rows use model 5001, which
        // has a stored header, so the empty text of the second comes from the mode and not from a
        // model without one.
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("modo");
        QTest::addColumn<QString>("salida");
        QTest::newRow("modificación") << 1 << "1" << "Mendoza, Argentina";
        QTest::newRow("alta") << 0 << "0" << "";
    }
    // The window is driven directly here, without the editor: what matters is what Cargar asks for
    // with each TipoOperacion and what it then shows.
    void laCabeceraSegunElModo()
    {
        QFETCH(int, tipo);
        QFETCH(QString, modo);
        QFETCH(QString, salida);
        PlanificacionDePrueba p;
        frmModelosPasajeroIntCab w;
        w.Empresa = "ZOL";
        w.Servicio = "5001";
        w.TipoOperacion = tipo;
        w.Cargar();
        QCOMPARE(w.lblServicio->text(), QString("5001"));
        // value(0) on an empty list gives a default call, so if the load is not made the
        // comparison fails instead of reading outside the list.
        QCOMPARE(p.Llamadas("Modelos_PasajerosInt_Cabecera_Carga").value(0).argumentos, (QStringList{"ZOL", "5001", modo}));
        QCOMPARE(w.fpSalidaDe->text(), salida);
        // The two places take 40 characters and the crossing and the consignee 90, so the fields
        // themselves stop a longer text.
        QCOMPARE(w.fpSalidaDe->maxLength(), 40);
        QCOMPARE(w.fpEntradaA->maxLength(), 40);
        QCOMPARE(w.fpPor->maxLength(), 90);
        QCOMPARE(w.fpConsignadoA->maxLength(), 90);
    }

    // "&Aceptar" leaves the call pending in the editor; a reopening shows it,
    // "&Cancelar" puts its texts back; the save sends it first, then the
    // model, and the table holds what was typed.
    void laCabeceraPendienteVaPrimeroEnLaGrabacion()
    {
        // Goes through the whole life of a pending header: typed and accepted, reopened, changed
        // and cancelled, then saved. The steps depend on each other, since each one starts from
        // the window and the pending list that the one before left.
        PlanificacionDePrueba p;
        auto e = AbrirEditor(p, "ZOL", "5001");
        QVERIFY(Usuario::Mostrar(e.get()));
        QString cargada;
        // The script has to be in place before the click that opens the window, because the editor
        // waits inside that click. It also runs within it, so the locals captured by reference are
        // still alive.
        Plataforma::GanchoModal::Guionar("frmModelosPasajeroIntCab", [&](QWidget* d) {
            auto* c = qobject_cast<frmModelosPasajeroIntCab*>(d);
            // Read before anything is typed, so it holds the crossing that came from the table.
            cargada = c->fpPor->text();
            QVERIFY(Usuario::Mostrar(c));
            QVERIFY(Usuario::EscribirSobre(c->fpPor, "Paso Pehuenche"));
            QVERIFY(Usuario::EscribirSobre(c->fpConsignadoA, "Aduana de Chile (Los Andes)"));
            QVERIFY(Usuario::Pulsar(c->cmdAceptar));
        });
        QVERIFY(Usuario::Pulsar(e->cmdConsultarCabecera));
        QCOMPARE(cargada, QString("Paso Internacional Los Libertadores - Cristo Redentor"));
        // The pending call's arguments: company, model and the four texts. Only the last two were
        // typed; "Mendoza, Argentina" and "Chile" are those loaded, so accepting sends the whole
        // header and not just what changed.
        const QStringList pendiente = {"ZOL", "5001", "Mendoza, Argentina", "Chile", "Paso Pehuenche", "Aduana de Chile (Los Andes)"};
        QCOMPARE(e->ModeloPasajeroIntCabecera, pendiente);
        // Accepting stores nothing: the table still has the crossing shown on opening.
        QCOMPARE(Cabecera(p, "5001").section('|', 2, 2), cargada);

        QString reabierta, trasCancelar;
        Plataforma::GanchoModal::Guionar("frmModelosPasajeroIntCab", [&](QWidget* d) {
            auto* c = qobject_cast<frmModelosPasajeroIntCab*>(d);
            reabierta = c->fpPor->text();
            QVERIFY(Usuario::Mostrar(c));
            QVERIFY(Usuario::EscribirSobre(c->fpPor, "Otro paso"));
            // The crossing typed is not kept: "Cancelar" asks before it is lost.
            Pruebas::LimpiarGanchos();
            // The question is asked within the click on cmdCancelar, so its answer has to be ready
            // before it. The texts shown earlier have just been cleared, which is why the count of
            // 1 speaks for this question alone.
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            QVERIFY(Usuario::Pulsar(c->cmdCancelar));
            QCOMPARE(Pruebas::TextosMostrados().size(), 1);
            // Cancelling goes back to the last accepted text, "Paso Pehuenche", not to the one in
            // the table, which is still the crossing of Los Libertadores.
            trasCancelar = c->fpPor->text();
        });
        QVERIFY(Usuario::Mostrar(e.get()));
        QVERIFY(Usuario::Pulsar(e->cmdConsultarCabecera));
        QCOMPARE(reabierta, QString("Paso Pehuenche"));
        QCOMPARE(trasCancelar, QString("Paso Pehuenche"));
        QCOMPARE(e->ModeloPasajeroIntCabecera, pendiente);
        // One load for the two openings: the second shows the pending header without asking the
        // server again. Another load would bring back the stored texts over the pending ones.
        QCOMPARE(p.Llamadas("Modelos_PasajerosInt_Cabecera_Carga").size(), 1);

        // Leaves only the texts sent from here on, so the search below can't find anything from
        // the opening of the editor.
        p.odbc.Textos.clear();
        QVERIFY(Usuario::Mostrar(e.get()));
        QVERIFY(Usuario::Pulsar(e->cmdModificar));
        QVERIFY(e->Exito);
        QString lote;
        for (const QString& t : p.odbc.Textos)
            if (t.contains("Modelos_PasajerosInt_Cabecera_Alta"))
                lote = t;
        // The calls of that one text, in the order they were written. More than one means that the
        // header doesn't travel alone, and the check also covers the access to llamadas[0].
        const QList<LlamadaVista> llamadas = LlamadasDe(lote);
        QVERIFY(llamadas.size() > 1);
        QCOMPARE(llamadas[0].procedimiento, QString("Modelos_PasajerosInt_Cabecera_Alta"));
        // The model's call has to be in the same text, at whatever place after the header, as
        // other calls may go between them.
        QVERIFY(std::any_of(llamadas.begin(), llamadas.end(),
                            [](const LlamadaVista& l) { return l.procedimiento == QLatin1String("Modelos_InsUpd15"); }));
        QCOMPARE(Cabecera(p, "5001"), QString("Mendoza, Argentina|Chile|Paso Pehuenche|Aduana de Chile (Los Andes)"));
    }

    // The server refuses the header in the save's text (an error in its
    // call, or in the model's after it): the refusal alone, nothing of the
    // text stored (neither the header nor the model's typed order), the
    // editor open with the header still pending; the next save stores both.
    void laCabeceraRechazadaNoDejaNadaGrabado_data()
    {
        QTest::addColumn<QString>("procedimiento");
        // The two rows refuse at different moments. With the header's call nothing has been
        // applied yet; with the model's, the header's has already gone ahead of it, so finding the
        // old header in the table proves that the whole text was undone.
        QTest::newRow("en la cabecera") << "Modelos_PasajerosInt_Cabecera_Alta";
        QTest::newRow("en el modelo") << "Modelos_InsUpd15";
    }
    void laCabeceraRechazadaNoDejaNadaGrabado()
    {
        QFETCH(QString, procedimiento);
        PlanificacionDePrueba p;
        auto e = AbrirEditor(p, "ZOL", "5001");
        QVERIFY(Usuario::Mostrar(e.get()));
        Plataforma::GanchoModal::Guionar("frmModelosPasajeroIntCab", [&](QWidget* d) {
            auto* c = qobject_cast<frmModelosPasajeroIntCab*>(d);
            QVERIFY(Usuario::Mostrar(c));
            QVERIFY(Usuario::EscribirSobre(c->fpPor, "Paso Pehuenche"));
            QVERIFY(Usuario::Pulsar(c->cmdAceptar));
        });
        QVERIFY(Usuario::Pulsar(e->cmdConsultarCabecera));
        QVERIFY(Usuario::Mostrar(e.get()));
        // A change in the model itself, besides the header's, so that the test can tell whether
        // either of the two was stored by the refused save.
        QVERIFY(Usuario::EscribirSobre(e->txtOrdenSalida, "Dársena 12"));
        // Both values are read from the table before the refusal, to be compared with what is
        // there after it.
        const QString cabecera = Cabecera(p, "5001");
        const QString orden = p.Valor("SELECT OrdenSalida FROM Modelos WHERE Empresa = 'ZOL' AND Modelo = '5001'");
        {
            // The refusal lasts as long as this object: the end of the block lifts it, and the
            // save further down gets through. One refused call also shows that the editor doesn't
            // retry by itself.
            RechazoServidor r(procedimiento, "Otro planificador cambió el modelo", RechazoServidor::Forma::Error);
            QVERIFY(Usuario::Pulsar(e->cmdModificar));
            QCOMPARE(r.Rechazadas(), 1);
        }
        // The texts are taken out of the list here, not just read, so the empty list expected
        // after the second save means that it showed nothing.
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{"Otro planificador cambió el modelo"});
        QVERIFY(!e->Exito);
        QVERIFY(e->isVisible());
        // Position 4 of the pending call is Por, after company, model, departure and entry.
        QCOMPARE(e->ModeloPasajeroIntCabecera.value(4), QString("Paso Pehuenche"));
        QCOMPARE(e->txtOrdenSalida->text(), QString("Dársena 12"));
        QCOMPARE(Cabecera(p, "5001"), cabecera);
        QCOMPARE(p.Valor("SELECT OrdenSalida FROM Modelos WHERE Empresa = 'ZOL' AND Modelo = '5001'"), orden);
        // Nothing is typed again before this click: what gets stored is what the editor kept
        // through the refusal.
        QVERIFY(Usuario::Pulsar(e->cmdModificar));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
        QVERIFY(e->Exito);
        QCOMPARE(Cabecera(p, "5001").section('|', 2, 2), QString("Paso Pehuenche"));
        QCOMPARE(p.Valor("SELECT OrdenSalida FROM Modelos WHERE Empresa = 'ZOL' AND Modelo = '5001'"), QString("Dársena 12"));
    }

    // Cancelled with nothing pending, the window goes and the editor sends no header.
    void cancelarSinPendienteNoDejaNada()
    {
        PlanificacionDePrueba p;
        auto e = AbrirEditor(p, "ZOL", "5002");
        QVERIFY(Usuario::Mostrar(e.get()));
        Plataforma::GanchoModal::Guionar("frmModelosPasajeroIntCab", [](QWidget* d) {
            QVERIFY(Usuario::Mostrar(d));
            // Some text has to be typed so that closing has something to lose and asks; it asks
            // once, and the answer is ready before the close.
            QVERIFY(Usuario::EscribirSobre(qobject_cast<frmModelosPasajeroIntCab*>(d)->fpSalidaDe, "Otra"));
            Pruebas::LimpiarGanchos();
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            // Closed by its box and not by "&Cancelar", so this way out is also held to asking and
            // to leaving nothing pending.
            QVERIFY(Usuario::CajaDeCierre(d));
            QCOMPARE(Pruebas::TextosMostrados().size(), 1);
        });
        QVERIFY(Usuario::Pulsar(e->cmdConsultarCabecera));
        QVERIFY(e->ModeloPasajeroIntCabecera.isEmpty());
        // Unlike the case with a pending header, no window stays alive, as there are no accepted
        // texts to show again.
        QVERIFY(!Ventana::InstanciaViva("frmModelosPasajeroIntCab"));
        QVERIFY(Usuario::Mostrar(e.get()));
        QVERIFY(Usuario::Pulsar(e->cmdModificar));
        QVERIFY(p.Llamadas("Modelos_PasajerosInt_Cabecera_Alta").isEmpty());
        // The editor's save went through with no header call, and the stored departure is still
        // the one from before the typing.
        QCOMPARE(Cabecera(p, "5002").section('|', 0, 0), QString("Santiago, Chile"));
    }

    // ---- the pre-assigned crew

    // The crew as it stands, each role under its company; a role without one under the model's.
    void cargaLaPreasignacion()
    {
        PlanificacionDePrueba p;
        // Model 2001 covers the three cases at once: conductor 1 from the model's company,
        // conductor 2 from another one (RPA) and no hostess. The labels show the crew as stored
        // and the combos the choice, which start out equal.
        auto w = AbrirPersonal("2001");
        QCOMPARE(w->windowTitle(), QString("Personal Preasignado"));
        QCOMPARE(w->lblConductor1->text(), Nombre(p, 1005));
        QCOMPARE(w->cmbConductor1->currentText(), Nombre(p, 1005));
        QVERIFY(w->cmbEmpresasConductor1->currentText().startsWith("ZOL "));
        QCOMPARE(w->lblConductor2->text(), Nombre(p, 2002));
        QVERIFY(w->lblEmpresaConductor2->text().startsWith("RPA "));
        QVERIFY(w->cmbEmpresasConductor2->currentText().startsWith("RPA "));
        QCOMPARE(w->cmbConductor2->currentText(), Nombre(p, 2002));
        QVERIFY(w->lblAzafata->text().isEmpty());
        QVERIFY(w->cmbAzafata->currentText().isEmpty());
        QVERIFY(w->cmbEmpresasAzafata->currentText().startsWith("ZOL "));
        // -1 stands for a role with no person; it is also the value the save sends for an emptied
        // one.
        QCOMPARE(w->PersonaElegida(Personal::Azafata), -1);
        QVERIFY(w->cmdAlta->isEnabled());
        // Drivers list drivers, the hostess list on-board staff, of the company chosen.
        QCOMPARE(w->cmbConductor1->count(), p.Valor("SELECT count(*) FROM Personal WHERE Empresa = 'ZOL' AND Funcion = 'Conductor' "
                                                    "AND Activo = 'S'")
                                                .toInt());
        // The count has to match the active staff exactly, so an extra blank item would break it:
        // an empty role is an empty text in the combo and not an item of its list.
        QCOMPARE(w->cmbAzafata->count(), p.Valor("SELECT count(*) FROM Personal WHERE Empresa = 'ZOL' AND Funcion = 'Auxiliar' "
                                                 "AND Activo = 'S'")
                                             .toInt());
        QCOMPARE(p.Llamadas("frmModelosPersonalPreasignado_Design").value(0).argumentos, (QStringList{"ZOL", "2001", "SUPERV"}));
    }

    // No answer is prepared because no question is expected: the lack of changes is noticed first,
    // and its message is the only text shown.
    void sinCambiosNoGraba()
    {
        PlanificacionDePrueba p;
        auto w = AbrirPersonal();
        QVERIFY(Usuario::Mostrar(w.get()));
        QVERIFY(Usuario::Pulsar(w->cmdAlta));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"No hay cambios para Guardar"});
        QVERIFY(RolesEnviados(p).isEmpty());
    }

    // Without the model there is nothing to store the crew under.
    void sinModeloNoSeAcepta()
    {
        PlanificacionDePrueba p;
        auto w = AbrirPersonal("9999");
        // The button is disabled on loading, so the save can't be reached and needs no message of
        // its own.
        QVERIFY(!w->cmdAlta->isEnabled());
    }

    // One person in both driver roles is refused before anything is sent; the dialog stays.
    void unConductorDosVeces()
    {
        PlanificacionDePrueba p;
        auto w = AbrirPersonal();
        QVERIFY(Usuario::Mostrar(w.get()));
        // Person 1001 is already conductor 1 of model 1001; the two numbers are equal but
        // unrelated. Choosing that person as conductor 2 makes the repetition.
        ElegirItem(w->cmbConductor2, Nombre(p, 1001));
        // The question comes before the check on the drivers, as the order of the texts shows, so
        // without a "Yes" the refusal wouldn't be reached.
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(w->cmdAlta));
        QCOMPARE(Pruebas::TextosMostrados(), (QStringList{"Guardar las modificaciones y salir?",
                                                          "Un conductor no puede estar como conductor 1 y 2 en el mismo servicio"}));
        QVERIFY(RolesEnviados(p).isEmpty());
        QVERIFY(w->isVisible());
        // The table keeps 1003, the conductor 2 from before.
        QCOMPARE(Rol(p, "1001", "C2"), QString("1003"));
    }

    // "No" to the question sends nothing and keeps the choices.
    void noAGuardarNoEnvia()
    {
        PlanificacionDePrueba p;
        auto w = AbrirPersonal();
        QVERIFY(Usuario::Mostrar(w.get()));
        ElegirItem(w->cmbConductor2, Nombre(p, 1011));
        Plataforma::GanchoMensajes::Responder(vb::vbNo);
        QVERIFY(Usuario::PulsarConLetra(w->cmdAlta));
        QVERIFY(RolesEnviados(p).isEmpty());
        QVERIFY(w->isVisible());
        QCOMPARE(w->cmbConductor2->currentText(), Nombre(p, 1011));
    }

    // A driver of another company, a role emptied (-1): sent, stored, and found on reopening.
    void grabarYReabrir()
    {
        PlanificacionDePrueba p;
        auto w = AbrirPersonal();
        QVERIFY(Usuario::Mostrar(w.get()));
        // The company goes first because changing it empties the person: the list is that of the
        // company chosen. In the opposite order the driver just chosen would be lost.
        ElegirEmpresa(w->cmbEmpresasConductor2, "RPA");
        QVERIFY(w->cmbConductor2->currentText().isEmpty());
        ElegirItem(w->cmbConductor2, Nombre(p, 2004));
        Vaciar(w->cmbAzafata);
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(w->cmdAlta));
        QCOMPARE(Pruebas::TextosMostrados(), (QStringList{"Guardar las modificaciones y salir?", "Se preasigno el personal seleccionado"}));
        // Message 0 is the question and 1 the notice of success, which has to carry the
        // information icon.
        QCOMPARE(Plataforma::GanchoMensajes::Mostrados().value(1).icono, int(vb::vbInformation));
        // The three roles are sent, also conductor 1, which nobody touched, and in this order. The
        // refusal test counts on it: "AZ" is the last call of the text.
        QCOMPARE(RolesEnviados(p), (QStringList{"C1 1001", "C2 2004", "AZ -1"}));
        const QString modeloId = p.Valor("SELECT ModeloId FROM Modelos WHERE Empresa = 'ZOL' AND Modelo = '1001'");
        QCOMPARE(p.Llamadas("Modelos_Personal_Preasignado_Insertar").value(0).argumentos.value(0), modeloId);
        // The user goes here as the row's number in Usuarios, not as the name "SUPERV" that the
        // load sends.
        QCOMPARE(p.Llamadas("Modelos_Personal_Preasignado_Insertar").value(0).argumentos.value(3),
                 p.Valor("SELECT rowid FROM Usuarios WHERE Usuario = 'SUPERV'"));
        QVERIFY(!w->isVisible());
        QCOMPARE(Rol(p, "1001", "C2"), QString("2004"));
        // The -1 sent for the hostess leaves the role with no person in the table, so Rol gives an
        // empty text.
        QCOMPARE(Rol(p, "1001", "AZ"), QString());

        // A second dialog reads the crew from the table, so what it shows is what was stored and
        // not what the first one had in its combos.
        auto otra = AbrirPersonal();
        QCOMPARE(otra->lblConductor2->text(), Nombre(p, 2004));
        QVERIFY(otra->cmbEmpresasConductor2->currentText().startsWith("RPA "));
        QCOMPARE(otra->cmbConductor2->currentText(), Nombre(p, 2004));
        QVERIFY(otra->lblAzafata->text().isEmpty());
        QVERIFY(otra->cmbAzafata->currentText().isEmpty());
    }

    // A pre-assigned person the list no longer has stays unless the role was touched.
    void unaPersonaQueYaNoEstaEnLaLista_data()
    {
        QTest::addColumn<bool>("tocado");
        QTest::addColumn<QString>("enviado");
        QTest::newRow("sin tocar") << false << "1003";
        QTest::newRow("vaciado") << true << "-1";
    }
    void unaPersonaQueYaNoEstaEnLaLista()
    {
        QFETCH(bool, tocado);
        QFETCH(QString, enviado);
        PlanificacionDePrueba p;
        // Deactivated before the dialog opens, since the list of drivers is read on opening.
        p.Sql("UPDATE Personal SET Activo = 'N' WHERE Legajo = 1003");
        auto w = AbrirPersonal();
        QVERIFY(Usuario::Mostrar(w.get()));
        QCOMPARE(w->lblConductor2->text(), Nombre(p, 1003));
        QVERIFY(w->cmbConductor2->currentText().isEmpty());
        // The combo is empty because its list lacks 1003, yet the role still answers with that
        // person. Reading the empty text as "nobody" would erase the driver on a save meant for
        // another role.
        QCOMPARE(w->PersonaElegida(Personal::Conductor2), 1003);
        // Typing "1" and deleting it leaves the combo as empty as it was, but the role has now
        // been touched: the empty text becomes the planner's choice and goes as -1 instead of
        // 1003.
        if (tocado) {
            QVERIFY(Usuario::Escribir(w->cmbConductor2->lineEdit(), "1"));
            QVERIFY(Usuario::Tecla(QKeySequence(Qt::Key_Backspace)));
            QVERIFY(Usuario::Tab());
        }
        // The hostess changes in both rows so that there is something to save; otherwise the
        // untouched row would end at "No hay cambios para Guardar".
        ElegirItem(w->cmbAzafata, Nombre(p, 1027));
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(w->cmdAlta));
        QCOMPARE(RolesEnviados(p), (QStringList{"C1 1001", "C2 " + enviado, "AZ 1027"}));
        QCOMPARE(Pruebas::TextosMostrados().last(), QString("Se preasigno el personal seleccionado"));
        QCOMPARE(Rol(p, "1001", "C2"), tocado ? QString() : QString("1003"));
        QCOMPARE(Rol(p, "1001", "AZ"), QString("1027"));
    }

    // The server refuses one role of the crew (the first of the text or the
    // last, or its own check when another user deactivated the driver
    // meanwhile): its message alone after the question, no role stored
    // (the text is undone whole), the dialog open with the choices; the
    // next "&Aceptar" stores them.
    void laPreasignacionRechazadaPorElServidor_data()
    {
        // Cases 0 and 1 have the call of one role refused, "C1" or "AZ"; in case 2 the refusal
        // comes from the procedure's own check, after the driver is deactivated.
        QTest::addColumn<int>("caso");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("el conductor 1") << 0 << "Otro planificador cambió la tripulación";
        QTest::newRow("la azafata, la última") << 1 << "Otro planificador cambió la tripulación";
        QTest::newRow("otro usuario da de baja al conductor") << 2 << "No existe el conductor 1011";
    }
    void laPreasignacionRechazadaPorElServidor()
    {
        QFETCH(int, caso);
        QFETCH(QString, mensaje);
        PlanificacionDePrueba p;
        auto w = AbrirPersonal();
        QVERIFY(Usuario::Mostrar(w.get()));
        ElegirItem(w->cmbConductor2, Nombre(p, 1011));
        ElegirItem(w->cmbAzafata, Nombre(p, 1027));
        // The inner ORDER BY gives the roles a fixed order before they are joined, so the texts
        // from before and after can be compared as they are.
        const QString roles = "SELECT group_concat(Rol || ' ' || Legajo, ', ') FROM (SELECT * FROM ModelosPersonalPreasignado "
                              "WHERE ModeloId = (SELECT ModeloId FROM Modelos WHERE Empresa = 'ZOL' AND Modelo = '1001') ORDER BY Rol)";
        const QString antes = p.Valor(roles);
        {
            // Only one of the two is built, according to the case, and both end with the block.
            // The second click on cmdAlta must find neither of them in place.
            std::optional<RechazoServidor> rechazo;
            std::optional<AntesDeLlamada> otro;
            // The condition looks at argument 1, the role, because the same procedure is called
            // once per role. With "AZ" the two drivers have already gone through, so an unchanged
            // table proves that they were undone. In the other branch the driver is deactivated
            // just before the call, when 1011 has already been chosen from a list that still had
            // it.
            if (caso < 2)
                rechazo.emplace("Modelos_Personal_Preasignado_Insertar", mensaje, RechazoServidor::Forma::Error)
                    .Cuando([caso](const QStringList& a) { return a.value(1) == (caso == 0 ? "C1" : "AZ"); });
            else
                otro.emplace("Modelos_Personal_Preasignado_Insertar",
                             [&] { p.Sql("UPDATE Personal SET Activo = 'N' WHERE Legajo = 1011"); })
                    .SoloLaVez(1);
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            QVERIFY(Usuario::Pulsar(w->cmdAlta));
            if (rechazo)
                QCOMPARE(rechazo->Rechazadas(), 1);
        }
        QCOMPARE(Pruebas::TomarTextosMostrados(), (QStringList{"Guardar las modificaciones y salir?", mensaje}));
        QCOMPARE(p.Valor(roles), antes);
        QVERIFY(w->isVisible());
        QCOMPARE(w->cmbConductor2->currentText(), Nombre(p, 1011));
        QCOMPARE(w->cmbAzafata->currentText(), Nombre(p, 1027));
        // In case 2 the driver remains deactivated, so saving the same choices again would be
        // refused again; the test ends with the dialog keeping them.
        if (caso == 2)
            return;
        // The second save asks again and needs its own answer.
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(w->cmdAlta));
        QCOMPARE(Pruebas::TextosMostrados(), (QStringList{"Guardar las modificaciones y salir?", "Se preasigno el personal seleccionado"}));
        QCOMPARE(Rol(p, "1001", "C2"), QString("1011"));
        QCOMPARE(Rol(p, "1001", "AZ"), QString("1027"));
    }

    // ---- agency commissions

    // The company's selling agencies, marked unless the model's own mark says no.
    void cargaLasComisiones()
    {
        PlanificacionDePrueba p;
        auto w = AbrirComisiones();
        QCOMPARE(w->windowTitle(), QString("Comisiones x Agencias"));
        QCOMPARE(w->txtEmpresa->text(), QString("ZOL"));
        QCOMPARE(w->txtModelo->text(), QString("1001"));
        vaSpread* g = w->grdAgencias;
        QVERIFY(g->MaxRows() > 10);
        // MDP002 and TAN002 have a stored mark of 0 for this model; RET001 has none and so appears
        // marked.
        QCOMPARE(Celda(g, "Comision", FilaAgencia(*w, "MDP002")), QString("0"));
        QCOMPARE(Celda(g, "Comision", FilaAgencia(*w, "TAN002")), QString("0"));
        QCOMPARE(Celda(g, "Comision", FilaAgencia(*w, "RET001")), QString("1"));
        QString columna = QStringLiteral("Comision");
        const int col = FuncionesVarias::GrillaBuscarColumna(g, columna);
        QCOMPARE(int(g->Efectivo(col, 1).tipo), int(TipoCelda::Casilla));
        // The mark can be changed in the grid, while the first column is locked.
        QVERIFY(!g->Efectivo(col, 1).bloqueada);
        QVERIFY(g->Efectivo(1, 1).bloqueada);
        // The last column is hidden and keeps each mark as it was loaded; the save compares with
        // it and sends it as the "before" value.
        QVERIFY(g->ColHidden(g->MaxCols()));   // the marks as loaded
        QCOMPARE(p.Llamadas("Agencias_Empresas_Modelos_Gri").value(0).argumentos, (QStringList{"ZOL", "1001"}));
    }

    // The save sends the rows whose mark changed or is set now, as loaded and as they are.
    void soloLasFilasCambiadasOMarcadas_data()
    {
        QTest::addColumn<QStringList>("cambios");
        QTest::addColumn<QStringList>("agregadas");   // sent beyond the rows left marked
        QTest::addColumn<QStringList>("quitadas");    // marked rows now unmarked
        QTest::addColumn<QString>("guardadas");
        // Saving without changes still sends the marked rows as "1 1", but the table ends with
        // just the two marks it had: an agency marked before and after doesn't get a row.
        QTest::newRow("sin cambios") << QStringList() << QStringList() << QStringList() << "MDP002 0, TAN002 0";
        QTest::newRow("una marcada") << QStringList{"MDP002 1"} << QStringList{"MDP002 0 1"} << QStringList()
                                     << "MDP002 1, TAN002 0";
        QTest::newRow("una desmarcada") << QStringList{"RET001 0"} << QStringList() << QStringList{"RET001 1 0"}
                                        << "MDP002 0, RET001 0, TAN002 0";
        // RET001 is unmarked and marked again, so it goes as "1 1" like a row nobody touched, and
        // leaves neither a mark nor history.
        QTest::newRow("ida y vuelta") << QStringList{"RET001 0", "RET001 1"} << QStringList() << QStringList()
                                      << "MDP002 0, TAN002 0";
    }
    void soloLasFilasCambiadasOMarcadas()
    {
        QFETCH(QStringList, cambios);
        QFETCH(QStringList, agregadas);
        QFETCH(QStringList, quitadas);
        QFETCH(QString, guardadas);
        PlanificacionDePrueba p;
        // Counted before the save, to check below how many history rows it adds.
        const int historiasAntes = p.Valor("SELECT count(*) FROM Agencias_Empresas_Hist WHERE Modelo = '1001'").toInt();
        auto w = AbrirComisiones();
        QVERIFY(Usuario::Mostrar(w.get()));
        QStringList esperadas;
        // The expected rows are taken from the grid before any click: each agency marked on
        // loading goes as "code 1 1". The changes of the case are then applied to this list.
        for (int f = 1; f <= w->grdAgencias->MaxRows(); ++f)
            if (Celda(w->grdAgencias, "Comision", f) == QLatin1String("1"))
                esperadas << Celda(w->grdAgencias, "Codigo", f).trimmed() + QStringLiteral(" 1 1");
        for (const QString& c : cambios)
            Marcar(*w, c.section(' ', 0, 0), c.section(' ', 1, 1) == QLatin1String("1"));
        // An unmarked agency is still sent, with its new value: "RET001 1 1" is replaced by
        // "RET001 1 0". The agencies in "quitadas" have to be marked on loading, or there would be
        // no entry to replace.
        for (const QString& q : quitadas)
            esperadas.replace(esperadas.indexOf(q.section(' ', 0, 0) + " 1 1"), q);
        esperadas << agregadas;
        // Both lists are sorted because the check is about which rows go, not about their order in
        // the grid.
        esperadas.sort();
        QVERIFY(Usuario::Pulsar(w->cmdAceptar));
        QStringList enviadas = FilasEnviadas(p);
        enviadas.sort();
        QCOMPARE(enviadas, esperadas);
        for (const LlamadaVista& l : p.Llamadas("Agencias_Empresas_Modelos_Tmp_Ins")) {
            QCOMPARE(l.argumentos.value(0), QString("ZOL"));
            QCOMPARE(l.argumentos.value(2), QString("1001"));
            QCOMPARE(l.argumentos.value(5), QString("SUPERV"));
        }
        QVERIFY(!w->isVisible());
        QCOMPARE(p.Valor("SELECT group_concat(Agencia || ' ' || Comision, ', ') FROM (SELECT * FROM Agencias_Empresas_Modelos "
                         "WHERE Empresa = 'ZOL' AND Modelo = '1001' ORDER BY Agencia)"),
                 guardadas);
        // A history row is expected only when some mark ended different from how it was loaded;
        // rows sent as "1 1" don't count as a change.
        const bool cambio = !agregadas.isEmpty() || !quitadas.isEmpty();
        QCOMPARE(p.Valor("SELECT count(*) FROM Agencias_Empresas_Hist WHERE Modelo = '1001'").toInt(),
                 historiasAntes + (cambio ? 1 : 0));
        // Reopened, it shows what was saved.
        auto otra = AbrirComisiones();
        // The map keeps the last change of each agency: "RET001 0" followed by "RET001 1" leaves
        // "1", which is what the reopened grid has to show.
        QMap<QString, QString> finales;
        for (const QString& c : cambios)
            finales[c.section(' ', 0, 0)] = c.section(' ', 1, 1);
        for (auto it = finales.cbegin(); it != finales.cend(); ++it)
            QCOMPARE(Celda(otra->grdAgencias, "Comision", FilaAgencia(*otra, it.key())), it.value());
    }

    // The server refuses the save (the applying call's answer, an error in
    // it or in a row's call, its own check when another user closed the
    // agency meanwhile): its message alone, the dialog with its marks, the
    // model's marks and history as they were; the next "&Aceptar" stores them.
    void unaGrabacionRechazadaMantieneElDialogo_data()
    {
        // An empty procedure stands for the case of the other user, where no refusal is set up and
        // "forma" isn't used. The form travels as an int in the data and is turned back into its
        // enum when the refusal is built.
        QTest::addColumn<QString>("procedimiento");
        QTest::addColumn<int>("forma");
        QTest::addColumn<QString>("mensaje");
        using F = RechazoServidor::Forma;
        QTest::newRow("con su respuesta") << "Agencias_Empresas_Modelos_Ins" << int(F::Respuesta) << "Otro usuario cambió las comisiones";
        QTest::newRow("con un error") << "Agencias_Empresas_Modelos_Ins" << int(F::Error) << "Otro usuario cambió las comisiones";
        QTest::newRow("un error en una fila") << "Agencias_Empresas_Modelos_Tmp_Ins" << int(F::Error)
                                              << "Otro usuario cambió las comisiones";
        QTest::newRow("otro usuario cierra la agencia") << "" << 0 << "La agencia MDP002 no vende servicios de la empresa ZOL";
    }
    void unaGrabacionRechazadaMantieneElDialogo()
    {
        QFETCH(QString, procedimiento);
        QFETCH(int, forma);
        QFETCH(QString, mensaje);
        PlanificacionDePrueba p;
        auto w = AbrirComisiones();
        QVERIFY(Usuario::Mostrar(w.get()));
        // One mark is set and another removed, so that each kind of change has to survive the
        // refusal.
        Marcar(*w, "MDP002", true);
        Marcar(*w, "RET001", false);
        const QString marcas = "SELECT group_concat(Agencia || ' ' || Comision, ', ') FROM (SELECT * FROM Agencias_Empresas_Modelos "
                               "WHERE Empresa = 'ZOL' AND Modelo = '1001' ORDER BY Agencia)";
        const QString historia = "SELECT count(*) FROM Agencias_Empresas_Hist WHERE Modelo = '1001'";
        const QString antes = p.Valor(marcas), historiaAntes = p.Valor(historia);
        {
            std::optional<RechazoServidor> rechazo;
            std::optional<AntesDeLlamada> otro;
            // Either the named call is refused or, just before the call that applies the marks,
            // the agency is deactivated. By then its row has already been sent, so the refusal
            // comes from the applying call's own check.
            if (!procedimiento.isEmpty())
                rechazo.emplace(procedimiento, mensaje, RechazoServidor::Forma(forma), 3).DesdeLaLlamada(1);
            else
                otro.emplace("Agencias_Empresas_Modelos_Ins", [&] { p.Sql("UPDATE Agencias SET Activa = 'N' WHERE Agencia = 'MDP002'"); });
            QVERIFY(Usuario::Pulsar(w->cmdAceptar));
            if (rechazo)
                QVERIFY(rechazo->Rechazadas() > 0);
        }
        // Taken out of the list, so that the next save can be required to show nothing.
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{mensaje});
        QVERIFY(w->isVisible());
        QCOMPARE(Celda(w->grdAgencias, "Comision", FilaAgencia(*w, "MDP002")), QString("1"));
        QCOMPARE(Celda(w->grdAgencias, "Comision", FilaAgencia(*w, "RET001")), QString("0"));
        QCOMPARE(p.Valor(marcas), antes);
        QCOMPARE(p.Valor(historia), historiaAntes);
        // The agency is active again before the retry; otherwise the same marks would be refused
        // for the same reason.
        if (procedimiento.isEmpty())
            p.Sql("UPDATE Agencias SET Activa = 'S' WHERE Agencia = 'MDP002'");
        QVERIFY(Usuario::Pulsar(w->cmdAceptar));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
        QVERIFY(!w->isVisible());
        // RET001 had no stored mark before; once unmarked it gets a row with 0, while the row of
        // MDP002 goes from 0 to 1.
        QCOMPARE(p.Valor(marcas), QString("MDP002 1, RET001 0, TAN002 0"));
        // Two agencies changed and the history grows by one: it counts saves, not agencies, and
        // the refused save added nothing.
        QCOMPARE(p.Valor(historia).toInt(), historiaAntes.toInt() + 1);
    }

    // "&Historial" opens the model's history of changes.
    void elHistorial()
    {
        PlanificacionDePrueba p;
        auto w = AbrirComisiones();
        QVERIFY(Usuario::Mostrar(w.get()));
        // The properties are copied while the window is open, inside the click. They are read by
        // name through QObject, so the test doesn't need the window's class; a name it lacks would
        // give an invalid value and fail the comparison.
        QVariantMap propiedades;
        Plataforma::GanchoModal::Guionar("frmServiciosComisionAgenciasHist", [&](QWidget* d) {
            for (const char* n : {"Empresa", "Servicio", "Tipo"})
                propiedades[n] = d->property(n);
        });
        QVERIFY(Usuario::Pulsar(w->cmdHistorial));
        QCOMPARE(Plataforma::GanchoModal::Abiertas(), QStringList{"frmServiciosComisionAgenciasHist"});
        QCOMPARE(propiedades.value("Servicio").toString(), QString("1001"));
        QCOMPARE(propiedades.value("Tipo").toString(), QString("MO"));
    }

    // ---- annulment

    // Only blanks are no comment; the comment goes as typed, as a bound value.
    void elComentarioDeLaAnulacion()
    {
        PlanificacionDePrueba p;
        frmModelosAnular w;
        w.Empresa = "ZOL";
        w.Codigo = "4005";
        w.Cargar();
        QVERIFY(Usuario::Mostrar(&w));
        QCOMPARE(w.lblTitulo->text(), QString("¿ ANULA el modelo 4005 de la empresa ZOL ?"));
        // Three blanks are treated like an empty comment: the message appears, no call is made and
        // the window stays open to be corrected.
        QVERIFY(Usuario::Escribir(w.txtComentario, "   "));
        QVERIFY(Usuario::Pulsar(w.cmdAceptar));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Debe ingresar algun comentario"});
        QVERIFY(p.Llamadas("Modelos_Anular").isEmpty());
        QVERIFY(w.isVisible());
        // The comment has two leading blanks, a semicolon and quotes. Pasted into the text of the
        // query the quotes would end the literal; as a bound value it reaches the call character
        // by character.
        QVERIFY(Usuario::EscribirSobre(w.txtComentario, "  Sin demanda; ver nota 'B'"));
        QVERIFY(Usuario::Pulsar(w.cmdAceptar));
        QCOMPARE(p.Llamadas("Modelos_Anular").value(0).argumentos,
                 (QStringList{"ZOL", "4005", "  Sin demanda; ver nota 'B'", "A", "SUPERV"}));
        QCOMPARE(Pruebas::TextosMostrados().last(), QString("El modelo 4005 fue anulado"));
        QVERIFY(w.Exito);
        QVERIFY(!w.isVisible());
        // The stored comment no longer has the two leading blanks, although they were in the
        // argument: they are removed after the dialog has sent it.
        QCOMPARE(p.Valor("SELECT Anulado || '|' || BajaComentario FROM Modelos WHERE Empresa = 'ZOL' AND Modelo = '4005'"),
                 QString("1|Sin demanda; ver nota 'B'"));

        // Reopened to look: the comment, read only, and only "&Volver".
        frmModelosAnular v;
        v.Empresa = "ZOL";
        v.Codigo = "4005";
        // With this option the window only shows an annulment already made. The comment is handed
        // over by the caller, and both are set before Cargar, which prepares the title and the
        // buttons.
        v.Opcion = 2;
        v.Comentario = p.Valor("SELECT BajaComentario FROM Modelos WHERE Empresa = 'ZOL' AND Modelo = '4005'");
        v.Cargar();
        QCOMPARE(v.lblTitulo->text(), QString("Modelo 4005 de la empresa ZOL"));
        QCOMPARE(v.txtComentario->toPlainText(), QString("Sin demanda; ver nota 'B'"));
        QVERIFY(v.txtComentario->isReadOnly());
        // This window is never shown, so isVisible would be false for both buttons. isVisibleTo
        // tells whether each would be seen if the window were, which is what separates the hidden
        // one from "&Volver".
        QVERIFY(!v.cmdAceptar->isVisibleTo(&v));
        QVERIFY(v.cmdVolver->isVisibleTo(&v));
    }
};

} // namespace tst_DialogosModeloInterno

using tst_DialogosModeloInterno::PruebaDialogosModelo;
// The macro gets the class by its bare name, thanks to the using above it. The .moc goes after the
// class because a Q_OBJECT class declared in a .cpp needs moc's output included in that same file.
ZOLM_PRUEBA(PruebaDialogosModelo)
#include "tst_DialogosModelo.moc"
