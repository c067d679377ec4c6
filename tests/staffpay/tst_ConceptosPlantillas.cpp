// The concept templates against a fresh demo database: the list and its
// rights, the editor's items (removed, brought back, added, their value
// cells by valuation) and its save under the header's audit revision, a
// failed item call that keeps the editor, and the template picker's items
// at a reference date.
#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include "ConceptosDePrueba.h"
#include "Pruebas.h"
#include "RechazoServidor.h"
#include "Usuario.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/RelojSistema.h"
#include "platform/fpText.h"
#include "staffpay/concepts/SeleccionConceptos.h"
#include "staffpay/concepts/frmConceptosPlantillas.h"
#include "staffpay/concepts/frmConceptosPlantillasABM.h"
#include "staffpay/concepts/frmSeleccionaPlantillaConcepto.h"
#include "staffpay/concepts/frmSeleccionaTipoConcepto.h"

using ConceptosDePrueba::FilaDe;
using ConceptosDePrueba::Sesion;
using Editor = frmConceptosPlantillasABM;

// Drives the real list, editor and template picker forms and then asks the database what was
// stored, so a test sees both what the user sees and what the save left. A test that needs data
// opens its own Sesion first and declares the forms after it, so they are destroyed before it.
// Modal dialogs and questions are answered by scripts that must be queued before the call that
// opens them. FilaDe turns a description into a grid row and gives 0 when there is none.
class PruebaConceptosPlantillas : public QObject {
    Q_OBJECT

    static QString Plantilla(const Sesion& s, const QString& nombre)
    {
        // The name goes into the SQL as it is, so it must not contain an apostrophe. The id comes
        // back as text, ready for another query or for a call's Texto argument.
        return s.Valor(QStringLiteral("SELECT Id FROM Conceptos_Plantillas WHERE Descripcion = '%1'").arg(nombre));
    }
    static QString Items(const Sesion& s, const QString& id)
    {
        // Flattens the items into one comparable line, each as type:kilometre value/hour value,
        // sorted by type so the order of insertion does not matter. An item worth 0.35 per
        // kilometre and nothing per hour reads "Viático por kilómetro:0.35/0.00". SQLite's printf
        // shows a NULL value as 0.00, so the line does not tell NULL from zero.
        return s.Valor(QStringLiteral("SELECT group_concat(d, ',') FROM (SELECT t.Descripcion || ':' || printf('%.2f', i.ValorKms) || '/'"
                                      " || printf('%.2f', i.ValorHs) AS d FROM Conceptos_Plantillas_Items i JOIN Conceptos_Tipos t"
                                      " ON t.ConceptoTipoID = i.ConceptoTipoID WHERE i.PlantillaId = %1 ORDER BY t.Descripcion)")
                           .arg(id));
    }
    static std::unique_ptr<Editor> Modificar(const Sesion& s, const QString& nombre)
    {
        // Cargar reads the operation, the id and the company, so they are set before it.
        // TipoOperacion 1 opens an existing template; the tests that leave it alone create a new
        // one.
        auto e = std::make_unique<Editor>();
        e->TipoOperacion = 1;
        e->Id = Plantilla(s, nombre).toLong();
        e->Empresa = QStringLiteral("ZOL Zolm Bus");
        e->Descripcion = nombre;
        e->Cargar();
        return e;
    }
    // The picker plays the user: marks these types and accepts.
    static void ElegirTipos(const QStringList& nombres)
    {
        // Queued here and run later, when AgregarTipos opens the picker. That is after this
        // function has returned, which is why the names are captured by value.
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmSeleccionaTipoConcepto"), [nombres](QWidget* v) {
            auto* p = static_cast<frmSeleccionaTipoConcepto*>(v);
            for (const QString& n : nombres)
                p->grd->SetFilaSeleccionada(FilaDe(p->grd, frmSeleccionaTipoConcepto::m_lColDescripcion, n), true);
            p->cmdAceptar->click();
        });
    }

private slots:
    void listaYDerechos()
    {
        Sesion s(QStringLiteral("DESPACH"));
        frmConceptosPlantillas w;
        w.Cargar();
        QCOMPARE(w.grd->MaxRows(), 2);
        QVERIFY(w.cmdAgregar->isEnabled());
        // Checking the box reloads the list by itself: no second Cargar is needed for the annulled
        // template to appear as the third row.
        w.chkMuestraAnulados->setChecked(true);
        QCOMPARE(w.grd->MaxRows(), 3);
        // The right is taken away before the second form exists, so that form loads without it.
        // Consulting must stay possible; adding and annulling must not.
        s.QuitarDerecho(QStringLiteral("DESPACH"), QStringLiteral("Plantillas de Conceptos"));
        frmConceptosPlantillas sin;
        sin.Cargar();
        QVERIFY(!sin.cmdAgregar->isEnabled() && !sin.cmdAnular->isEnabled() && sin.cmdConsultar->isEnabled());
        // The annul procedure refuses it on the server too.
        QCOMPARE(s.app.EjecutarSQL(Llamada::ConRetorno(QStringLiteral("Conceptos_Plantillas_Anular"))
                                       .Texto(Plantilla(s, QStringLiteral("Nocturno"))).Texto(QStringLiteral("0")).Texto(QStringLiteral("DESPACH"))),
                 -1);
        // The -1 only says that the call was refused; this shows that the template was not touched
        // either.
        QCOMPARE(s.Valor(QStringLiteral("SELECT Anulado FROM Conceptos_Plantillas WHERE Descripcion = 'Nocturno'")), QStringLiteral("0"));
    }

    void itemsQuitadosVueltosYAgregadosSeGrabanConLaRevision()
    {
        Sesion s;
        const QString id = Plantilla(s, QStringLiteral("Larga distancia"));
        auto e = Modificar(s, QStringLiteral("Larga distancia"));
        QCOMPARE(e->grd->MaxRows(), 3);
        const int horas = FilaDe(e->grd, Editor::kColDescripcion, QStringLiteral("Horas extra"));
        // Valued per hour only: no kilometre value to type.
        QCOMPARE(e->grd->GetText(Editor::kColValorKms, horas), QStringLiteral(" "));
        // The single space marks a value that does not apply to the type's valuation, and such a
        // cell must refuse typing too.
        QVERIFY(!e->grd->Editable(Editor::kColValorKms, horas));
        QVERIFY(e->grd->Editable(Editor::kColValorHs, horas));
        // A value to type sits on the grid's own background; the blank one is grey.
        QCOMPARE(e->grd->Efectivo(Editor::kColValorHs, horas).fondo, e->grd->palette().color(QPalette::Base));
        QCOMPARE(e->grd->Efectivo(Editor::kColValorKms, horas).fondo, SeleccionConceptos::ColorNoAplica(e->grd));
        // The row to remove is chosen by moving the active cell to it.
        e->grd->SetActiveCell(2, horas);
        e->EliminarSeleccionados();
        // A stored item is hidden and flagged "D" instead of being taken out of the grid, so the
        // save still knows what to delete and the row can be brought back.
        QVERIFY(e->grd->RowHidden(horas));
        QCOMPARE(e->grd->GetText(Editor::kColFlag, horas), QStringLiteral("D"));
        // Three kinds of pick at once: "Horas extra" is in the grid but hidden, "Ripio" is already
        // there and visible, "Plus nocturno" is new. Only the last adds a row, hence 3 + 1 = 4
        // below.
        ElegirTipos({QStringLiteral("Horas extra"), QStringLiteral("Plus nocturno"), QStringLiteral("Ripio")});
        e->AgregarTipos();
        // The accepted flag belongs to the class, not to one dialog. It must read false again once
        // AgregarTipos has used it, or a later cancelled picker would look accepted.
        QVERIFY(!frmSeleccionaTipoConcepto::Acepto());
        QCOMPARE(e->grd->MaxRows(), 4);
        QVERIFY(!e->grd->RowHidden(horas));
        // Brought back as an update, not an insert: its deletion was never sent, so the item is
        // still stored.
        QCOMPARE(e->grd->GetText(Editor::kColFlag, horas), QStringLiteral("U"));
        const int nocturno = FilaDe(e->grd, Editor::kColDescripcion, QStringLiteral("Plus nocturno"));
        QCOMPARE(e->grd->GetText(Editor::kColFlag, nocturno), QStringLiteral("I"));
        e->grd->SetText(Editor::kColValorHs, nocturno, QStringLiteral("950"));
        // An item added in this editing goes away whole.
        const int ripio = FilaDe(e->grd, Editor::kColDescripcion, QStringLiteral("Ripio"));
        // An empty flag is a row with nothing to save. "Ripio" was loaded with the template, and
        // picking it again neither duplicated nor changed it.
        QCOMPARE(e->grd->GetText(Editor::kColFlag, ripio), QString());
        e->grd->SetActiveCell(2, ripio);
        e->EliminarSeleccionados();
        e->grd->SetText(Editor::kColValorHs, horas, QStringLiteral("1300"));
        // One save carries an update (Horas extra), an insert (Plus nocturno) and a removal
        // (Ripio), while "Viático por kilómetro" stays as it was with its 0.35.
        QVERIFY(e->Grabar());
        QCOMPARE(Items(s, id), QStringLiteral("Horas extra:0.00/1300.00,Plus nocturno:0.00/950.00,Viático por kilómetro:0.35/0.00"));
        // The item calls of another revision are refused.
        QCOMPARE(s.app.EjecutarSQL(Llamada(QStringLiteral("Conceptos_Plantillas_Items_Del"))
                                       .Texto(id).Texto(s.Valor(QStringLiteral("SELECT ConceptoTipoID FROM Conceptos_Tipos WHERE Descripcion = 'Plus nocturno'")))
                                       .Texto(QStringLiteral("otra"))),
                 -1);
        // The refused deletion must also leave the item in place.
        QVERIFY(Items(s, id).contains(QStringLiteral("Plus nocturno")));
    }

    void unItemFallidoDejaElEditorYNoDuplicaLaPlantilla()
    {
        Sesion s;
        // The trigger aborts only the insert of this type, so the header and the other items can
        // be stored and the save fails halfway.
        const QString ripio = s.Valor(QStringLiteral("SELECT ConceptoTipoID FROM Conceptos_Tipos WHERE Descripcion = 'Ripio'"));
        s.Sql(QStringLiteral("CREATE TRIGGER RipioNo BEFORE INSERT ON Conceptos_Plantillas_Items WHEN NEW.ConceptoTipoID = %1"
                             " BEGIN SELECT RAISE(ABORT, 'sin ripio'); END").arg(ripio));
        Editor e;
        e.Empresa = QStringLiteral("ZOL");
        e.Cargar();
        e.txtDescripcion->setText(QStringLiteral("Montaña"));
        // "Ripio" sits in the middle on purpose: the item before it gets stored, the one after it
        // is not reached.
        ElegirTipos({QStringLiteral("Horas extra"), QStringLiteral("Ripio"), QStringLiteral("Viático por kilómetro")});
        e.AgregarTipos();
        QCOMPARE(e.grd->MaxRows(), 3);
        QVERIFY(!e.Grabar());
        QCOMPARE(Pruebas::TextosMostrados().last(),
                 QStringLiteral("No se pudo grabar el Tipo de Concepto 'Ripio' de la plantilla. Los demás cambios quedan sin grabar."));
        // The editor is never shown in this test, so isVisible would be false in any case.
        // isVisibleTo asks whether the buttons would be seen if the editor were.
        QVERIFY(e.fmeBotones->isVisibleTo(&e));
        const QString id = Plantilla(s, QStringLiteral("Montaña"));
        // The editor has to keep the id the header received in the failed save. With it the retry
        // updates that template instead of creating a second "Montaña".
        QCOMPARE(QString::number(e.Id), id);
        // The save stops at the first failed item: "Horas extra" went in before it, "Viático por
        // kilómetro" was not stored.
        QCOMPARE(Items(s, id), QStringLiteral("Horas extra:0.00/0.00"));
        s.Sql(QStringLiteral("DROP TRIGGER RipioNo"));
        // Same editor, obstacle gone: the retry adds the two missing items. "Horas extra", already
        // stored, must not appear twice in the list below.
        QVERIFY(e.Grabar());
        QCOMPARE(s.Valor(QStringLiteral("SELECT count(*) FROM Conceptos_Plantillas WHERE Descripcion = 'Montaña'")), QStringLiteral("1"));
        QCOMPARE(Items(s, id), QStringLiteral("Horas extra:0.00/0.00,Ripio:0.00/0.00,Viático por kilómetro:0.00/0.00"));
    }

    // An item's value typed into its cell (a click, the keys, Enter) is what
    // the template stores and shows again; a negative one is not taken.
    void valorDeUnItemTecleado_data()
    {
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QString>("guardado");  // empty: the cell does not take it
        QTest::newRow("con centavos") << "1300.75" << "1300.75";
        QTest::newRow("cero") << "0" << "0.00";
        // The largest amount must come through with both decimals, neither rounded nor cut.
        QTest::newRow("el mayor") << "9999999.99" << "9999999.99";
        QTest::newRow("negativo") << "-1" << "";
    }
    void valorDeUnItemTecleado()
    {
        QFETCH(QString, tecleado);
        QFETCH(QString, guardado);
        Sesion s;
        const QString id = Plantilla(s, QStringLiteral("Larga distancia"));
        auto e = Modificar(s, QStringLiteral("Larga distancia"));
        // The clicks and keys that follow need a form that is really on screen.
        QVERIFY(Usuario::Mostrar(e.get()));
        const int horas = FilaDe(e->grd, Editor::kColDescripcion, QStringLiteral("Horas extra"));
        QVERIFY2(horas > 0, "the demo's template 'Larga distancia' has no item 'Horas extra'");
        const QString antes = Items(s, id);
        QVERIFY(Usuario::EscribirEnCelda(e->grd, Editor::kColValorHs, horas, tecleado));
        if (guardado.isEmpty()) {
            QVERIFY(!Pruebas::TomarTextosMostrados().isEmpty());
            // Escape leaves the cell whose text was refused, so that no minus sign remains in it
            // before accepting.
            QVERIFY(Usuario::Tecla(QKeySequence(Qt::Key_Escape)));
            QVERIFY(!e->grd->GetText(Editor::kColValorHs, horas).contains(u'-'));
            QVERIFY(Usuario::Pulsar(e->cmdAceptar));
            // Accepting after the refused value is a save without changes: the items read exactly
            // as before.
            QCOMPARE(Items(s, id), antes);
            return;
        }
        QVERIFY(Usuario::Pulsar(e->cmdAceptar));
        // A save that worked closes the editor; grabacionRechazada checks the opposite.
        QVERIFY(e->isHidden());
        QVERIFY2(Items(s, id).contains(QStringLiteral("Horas extra:0.00/") + guardado), qPrintable(Items(s, id)));
        // A fresh editor reads the value back from the database. It is compared as a number, so
        // the cell's own number format does not matter.
        auto otra = Modificar(s, QStringLiteral("Larga distancia"));
        QCOMPARE(SeleccionConceptos::ValorCelda(otra->grd->GetText(Editor::kColValorHs, horas)), guardado.toDouble());
    }

    // The save refused by the server: the header, by another user's
    // annulment meanwhile or for any reason, or an item (whose failed call
    // the application shows, and the editor then what stays unsaved). The
    // editor stays with the value typed and the template's items are as
    // they were.
    void grabacionRechazada_data()
    {
        QTest::addColumn<QString>("procedimiento");
        QTest::addColumn<QString>("cambio");  // empty: the procedure refuses
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("la cabecera") << "Conceptos_Plantillas_ABM" << "" << "Error al Grabar los Datos.";
        QTest::newRow("anulada entretanto") << "Conceptos_Plantillas_ABM"
                                            << "UPDATE Conceptos_Plantillas SET Anulado = 1 WHERE Descripcion = 'Larga distancia'"
                                            << "Error al Grabar los Datos.";
        // The bar separates two messages shown in turn, the failed call's and then the editor's.
        // The item already exists in the template, yet its changed value is also saved through the
        // _Ins procedure.
        QTest::newRow("un item") << "Conceptos_Plantillas_Items_Ins" << ""
                                 << "No se puede grabar la plantilla|No se pudo grabar el Tipo de Concepto 'Horas extra' de la plantilla. "
                                    "Los demás cambios quedan sin grabar.";
    }
    void grabacionRechazada()
    {
        QFETCH(QString, procedimiento);
        QFETCH(QString, cambio);
        QFETCH(QString, mensaje);
        Sesion s;
        const QString id = Plantilla(s, QStringLiteral("Larga distancia"));
        auto e = Modificar(s, QStringLiteral("Larga distancia"));
        QVERIFY(Usuario::Mostrar(e.get()));
        const int horas = FilaDe(e->grd, Editor::kColDescripcion, QStringLiteral("Horas extra"));
        QVERIFY(Usuario::EscribirEnCelda(e->grd, Editor::kColValorHs, horas, QStringLiteral("1300")));
        // Typing changes only the grid, so this is still the stored state although 1300 is already
        // in the cell.
        const QString antes = Items(s, id);
        // Both are declared outside the if so that the one created lives until after the click on
        // Aceptar.
        std::unique_ptr<RechazoServidor> rechazo;
        std::unique_ptr<AntesDeLlamada> otro;
        // Without a change to make, the procedure itself is made to refuse: the header by its
        // response, an item by an error. With one, the other user's SQL runs just before the real
        // call, which then refuses by itself.
        if (cambio.isEmpty())
            rechazo = std::make_unique<RechazoServidor>(procedimiento, QStringLiteral("No se puede grabar la plantilla"),
                                                        procedimiento.endsWith(QLatin1String("_ABM")) ? RechazoServidor::Forma::Respuesta
                                                                                                      : RechazoServidor::Forma::Error);
        else
            otro = std::make_unique<AntesDeLlamada>(procedimiento, [&s, cambio] { s.Sql(cambio); });
        // The whole list of messages is compared below, so whatever was recorded while opening and
        // typing must be gone before the save.
        Pruebas::LimpiarGanchos();
        QVERIFY(Usuario::Pulsar(e->cmdAceptar));
        QCOMPARE(Pruebas::TextosMostrados(), mensaje.split(u'|'));
        QVERIFY(e->isVisible());
        // The typed 1300 must survive the refusal, so the user can try again without typing it
        // anew.
        QCOMPARE(SeleccionConceptos::ValorCelda(e->grd->GetText(Editor::kColValorHs, horas)), 1300.0);
        QCOMPARE(Items(s, id), antes);
    }

    // The annulment from the shown list refused by the server: annulled by
    // another user meanwhile, or the right taken away meanwhile. One
    // message after the question; the template stays as the other user left it.
    void anulacionRechazada_data()
    {
        QTest::addColumn<QString>("cambio");
        QTest::addColumn<QString>("mensaje");
        // The Anulado expected at the end: 1 when the other user annulled the template, 0 when the
        // right was missing and nothing happened.
        QTest::addColumn<QString>("queda");
        QTest::newRow("anulada entretanto") << "UPDATE Conceptos_Plantillas SET Anulado = 1 WHERE Descripcion = 'Nocturno'"
                                            << "Error al realizar la operación." << "1";
        // The right goes after the form has loaded with it, so the button is still enabled and the
        // refusal has to come from the server.
        QTest::newRow("sin el derecho") << "DELETE FROM Seguridad_PermisosPersonal WHERE Modulo = 2 AND Legajo = (SELECT Legajo FROM "
                                           "Usuarios WHERE Usuario = 'SUPERV') AND Accion = (SELECT Accion FROM Seguridad_Acciones "
                                           "WHERE Descripcion = 'Plantillas de Conceptos')"
                                        << "No tiene permiso para anular o activar Plantillas de Conceptos" << "0";
    }
    void anulacionRechazada()
    {
        QFETCH(QString, cambio);
        QFETCH(QString, mensaje);
        QFETCH(QString, queda);
        Sesion s;
        frmConceptosPlantillas w;
        w.Cargar();
        QVERIFY(Usuario::Mostrar(&w));
        const int fila = FilaDe(w.grd, 2, QStringLiteral("Nocturno"));
        QVERIFY2(fila > 0, "the demo has no concept template 'Nocturno'");
        QVERIFY(Usuario::ClicCelda(w.grd, 2, fila));
        // The change runs when the annulment is called, after the question was answered, so the
        // list on screen is already out of date.
        AntesDeLlamada otro(QStringLiteral("Conceptos_Plantillas_Anular"), [&s, cambio] { s.Sql(cambio); });
        // The answer is queued before the click because the question appears while the click is
        // still being handled.
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(w.cmdAnular));
        // Called exactly once: the form does not repeat a refused annulment.
        QCOMPARE(otro.Veces(), 1);
        const QStringList textos = Pruebas::TextosMostrados();
        // Two texts in all, the question and one refusal; a second error message would make it
        // three.
        QVERIFY2(textos.size() == 2 && textos.last().contains(mensaje), qPrintable(textos.join(u'|')));
        QCOMPARE(s.Valor(QStringLiteral("SELECT Anulado FROM Conceptos_Plantillas WHERE Descripcion = 'Nocturno'")), queda);
    }

    void editorValida()
    {
        Sesion s;
        Editor e;
        e.Cargar();
        // The checks run in the order company, description, items, and stop at the first failure.
        // Each step below mends one field so that the next message comes up.
        QVERIFY(!e.ValidarDatos());
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("Debe ingresar una Empresa para la Plantilla"));
        e.AgregarTipos();
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("Debe seleccionar una empresa para continuar."));
        ConceptosDePrueba::ElegirEmpresa(e.cboEmpresa, QStringLiteral("ZOL"));
        // A description made only of blanks counts as empty.
        e.txtDescripcion->setText(QStringLiteral("  "));
        QVERIFY(!e.ValidarDatos());
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("Debe ingresar una descripción para la Plantilla"));
        e.txtDescripcion->setText(QStringLiteral("Vacía"));
        QVERIFY(!e.ValidarDatos());
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("La Plantilla debe tener al menos un Tipo de Concepto"));
    }

    void itemVigenteALaFecha_data()
    {
        QTest::addColumn<QString>("fecha");
        QTest::addColumn<QString>("desde");
        QTest::addColumn<QString>("hasta");
        QTest::addColumn<bool>("vigente");
        // Without a reference date nothing is filtered out.
        QTest::newRow("sin fecha") << "" << "01/01/2026" << "31/01/2026" << true;
        QTest::newRow("sin vigencia") << "15/02/2026 10:00" << "" << "" << true;
        QTest::newRow("dentro") << "15/01/2026 10:00" << "01/01/2026" << "31/01/2026" << true;
        QTest::newRow("el primer día") << "01/01/2026 00:00" << "01/01/2026" << "31/01/2026" << true;
        // An end date without a time covers its whole day: 23:30 on the 31st is still valid, and
        // 00:00 on the 1st, in the next row, is not.
        QTest::newRow("el último día de noche") << "31/01/2026 23:30" << "01/01/2026" << "31/01/2026" << true;
        QTest::newRow("el día siguiente") << "01/02/2026 00:00" << "01/01/2026" << "31/01/2026" << false;
        QTest::newRow("antes") << "31/12/2025 23:59" << "01/01/2026" << "31/01/2026" << false;
        // An end with a time is taken to the minute: valid until 12:00, so 12:01 is too late.
        QTest::newRow("hasta con hora") << "31/01/2026 12:01" << "01/01/2026" << "31/01/2026 12:00" << false;
    }
    void itemVigenteALaFecha()
    {
        QFETCH(QString, fecha);
        QFETCH(QString, desde);
        QFETCH(QString, hasta);
        QFETCH(bool, vigente);
        QCOMPARE(frmSeleccionaPlantillaConcepto::ItemVigente(fecha, desde, hasta), vigente);
    }

    void selectorDePlantillasMuestraLosItemsDeLaFecha()
    {
        Sesion s;
        auto* p = Ventana::Instancia<frmSeleccionaPlantillaConcepto>();
        p->Empresa = QStringLiteral("ZOL");
        // Last year: the current-year "Ripio" is not valid then.
        p->Fecha = RelojSistema::Hoy().addYears(-1).toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" 10:00");
        p->CargarPlantillas();
        QCOMPARE(p->grdPlantillas->MaxRows(), 2);
        const int larga = FilaDe(p->grdPlantillas, 2, QStringLiteral("Larga distancia"));
        p->CargarGrillaTiposDeConceptos(larga);
        // The template has three items, as the editor shows; the one not valid at that date is
        // left out here.
        QCOMPARE(p->grd->MaxRows(), 2);
        QCOMPARE(FilaDe(p->grd, frmSeleccionaPlantillaConcepto::m_lColDescripcion, QStringLiteral("Ripio")), 0);
        const int horas = FilaDe(p->grd, frmSeleccionaPlantillaConcepto::m_lColDescripcion, QStringLiteral("Horas extra"));
        QCOMPARE(p->grd->GetText(frmSeleccionaPlantillaConcepto::m_lColValorKms, horas), QStringLiteral(" "));
        QCOMPARE(p->grd->GetText(frmSeleccionaPlantillaConcepto::m_lColValorHs, horas).toDouble(), 1250.0);
        // The active row is what Aceptar returns as PlantillaID.
        p->grdPlantillas->SetActiveCell(2, larga);
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmSeleccionaPlantillaConcepto"),
                                         [](QWidget* v) { static_cast<frmSeleccionaPlantillaConcepto*>(v)->cmdAceptar->click(); });
        Plataforma::MostrarModal(p);
        QVERIFY(frmSeleccionaPlantillaConcepto::Acepto());
        // The form is hidden but still loaded after accepting, so the choice can be read;
        // Descargar must come after this, and p is not used again.
        QCOMPARE(p->PlantillaID, Plantilla(s, QStringLiteral("Larga distancia")));
        p->Descargar();
        // Closing it is cancelling: the caller finds it unloaded.
        auto* otra = Ventana::Instancia<frmSeleccionaPlantillaConcepto>();
        otra->Empresa = QStringLiteral("ZOL");
        otra->CargarPlantillas();
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmSeleccionaPlantillaConcepto"), [](QWidget* v) { v->close(); });
        Plataforma::MostrarModal(otra);
        // The earlier acceptance must not linger: closing the window has to leave the shared flag
        // false.
        QVERIFY(!frmSeleccionaPlantillaConcepto::Acepto());
        // Closing leaves the form's deletion pending, and no event loop runs here to carry it out.
        // Doing it now removes the form before the Sesion ends.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};
ZOLM_PRUEBA(PruebaConceptosPlantillas)
#include "tst_ConceptosPlantillas.moc"
