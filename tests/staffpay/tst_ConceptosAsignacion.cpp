// Concepts given to the crew of a dated service against a fresh demo
// database: the per-person lists and their kinds of value cell, templates
// added and removed as a unit, a removed concept brought back, the save per
// row and a failed row that keeps the window; and the quick assignment of a
// concept to a driver's services: its three-month limit, the services a
// check refuses, a failed staging call, a missing batch key and the prompt
// after a save.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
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
#include "platform/fpDateTime.h"
#include "platform/fpText.h"
#include "ui/VentanaPendiente.h"
#include "staffpay/concepts/frmConceptosAsignacionRapida.h"
#include "staffpay/concepts/frmConceptosAsignacionRapidaDialogos.h"
#include "staffpay/concepts/frmConceptosAsignarAServicios.h"
#include "staffpay/concepts/frmSeleccionaPlantillaConcepto.h"
#include "staffpay/concepts/frmSeleccionaTipoConcepto.h"
#include "staffpay/concepts/grdConceptos.h"

using ConceptosDePrueba::FilaDe;
using ConceptosDePrueba::Sesion;
using W = frmConceptosAsignarAServicios;
using R = frmConceptosAsignacionRapida;

// Each test opens its own Sesion, so what one saves or which right it removes does not reach the
// next. Dialogs and message boxes are answered by hooks that must be set before the call that
// opens them. Some tests call the windows' methods directly; those that depend on focus, keys or
// clicks show the window and act through Usuario. Grid rows count from 1, and a search that finds
// nothing gives 0.
class PruebaConceptosAsignacion : public QObject {
    Q_OBJECT

    // A demo service of ZOL around today with both drivers and an attendant,
    // whose first driver holds the "Larga distancia" template.
    static QString ServicioConTripulacion(const Sesion& s)
    {
        // The earliest match is taken, so the choice is stable within one demo database. No match
        // gives an empty id, which callers check before they rely on it.
        return s.Valor(QStringLiteral(
            "SELECT s.ServicioId FROM Servicios s WHERE s.Empresa = 'ZOL' AND s.Chofer1 IS NOT NULL AND s.Chofer2 IS NOT NULL"
            " AND s.Azafata IS NOT NULL AND EXISTS (SELECT 1 FROM Conceptos_Servicios_Personal c WHERE c.ServicioId = s.ServicioId"
            " AND c.Rol = 'C1') ORDER BY s.Fecha LIMIT 1"));
    }
    // The window is told the company, the service code and the date with its time, not the id;
    // Cargar works the id out from them, so they must be set before it runs. The caller owns the
    // window and should declare it after its Sesion, so that it is destroyed first.
    static std::unique_ptr<W> Abrir(const Sesion& s, const QString& servicioId)
    {
        auto w = std::make_unique<W>();
        w->Empresa = QStringLiteral("ZOL");
        w->Codigo = s.Valor(QStringLiteral("SELECT Servicio FROM Servicios WHERE ServicioId = %1").arg(servicioId));
        w->Fecha = s.Valor(QStringLiteral("SELECT strftime('%d/%m/%Y %H:%M', Fecha) FROM Servicios WHERE ServicioId = %1").arg(servicioId));
        w->Interno = QStringLiteral("10");
        w->Cargar();
        return w;
    }
    // "Descripcion:kms/hs[:template]" of one person's concepts on a service, by description.
    static QString Guardados(const Sesion& s, const QString& servicioId, const QString& rol)
    {
        // The inner query sorts before group_concat joins, which keeps the text comparable between
        // calls. Both values are printed with two decimals: a template's concept of 1250 per hour
        // reads "Horas extra:0.00/1250.00:P", and one of the person's own lacks the ":P".
        return s.Valor(QStringLiteral(
                           "SELECT group_concat(d, ',') FROM (SELECT t.Descripcion || ':' || printf('%.2f', c.ValorKms) || '/'"
                           " || printf('%.2f', c.ValorHs) || CASE WHEN c.PlantillaId IS NULL THEN '' ELSE ':P' END AS d"
                           " FROM Conceptos_Servicios_Personal c JOIN Conceptos_Tipos t ON t.ConceptoTipoID = c.ConceptoTipoID"
                           " WHERE c.ServicioId = %1 AND c.Rol = '%2' ORDER BY t.Descripcion)")
                           .arg(servicioId, rol));
    }
    static void ElegirTipos(const QStringList& nombres)
    {
        // The script is stored now and runs when the type dialog opens, after this function has
        // returned, so the names are captured by value. The rows are selected by description, then
        // the dialog's own accept button is clicked.
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmSeleccionaTipoConcepto"), [nombres](QWidget* v) {
            auto* p = static_cast<frmSeleccionaTipoConcepto*>(v);
            for (const QString& n : nombres)
                p->grd->SetFilaSeleccionada(FilaDe(p->grd, frmSeleccionaTipoConcepto::m_lColDescripcion, n), true);
            p->cmdAceptar->click();
        });
    }
    static void ElegirPlantilla(const QString& nombre)
    {
        // Like ElegirTipos, this only stores a script for the next opening. The template's types
        // are loaded explicitly after the active cell moves, so the detail grid belongs to the
        // chosen template by the time the dialog is accepted.
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmSeleccionaPlantillaConcepto"), [nombre](QWidget* v) {
            auto* p = static_cast<frmSeleccionaPlantillaConcepto*>(v);
            const int fila = FilaDe(p->grdPlantillas, 2, nombre);
            p->grdPlantillas->SetActiveCell(2, fila);
            p->CargarGrillaTiposDeConceptos(fila);
            p->cmdAceptar->click();
        });
    }
    static int Fila(const vaSpread* g, const QString& descripcion) { return FilaDe(g, W::kColDescripcion, descripcion); }

private slots:
    // Template concepts are read only unless the user may change templates;
    // concepts of their own are editable; a value that does not apply is grey.
    void listasPorPersonaYClasesDeCelda_data()
    {
        QTest::addColumn<bool>("conDerecho");
        QTest::newRow("sin derecho sobre las plantillas") << false;
        QTest::newRow("con derecho sobre las plantillas") << true;
    }
    void listasPorPersonaYClasesDeCelda()
    {
        // The right is removed before the window opens because the window settles its template
        // permission while loading. The same service is then checked both ways: only the editing
        // of template values may differ, not the rows, the amounts or the person's own concepts.
        QFETCH(bool, conDerecho);
        Sesion s;
        if (!conDerecho)
            s.QuitarDerecho(QStringLiteral("SUPERV"), QStringLiteral("Plantillas de Conceptos"));
        const QString id = ServicioConTripulacion(s);
        QVERIFY(!id.isEmpty());
        auto w = Abrir(s, id);
        QCOMPARE(w->ServicioId, id);
        QCOMPARE(w->PermiteModificarConceptosPlantilla, conDerecho);
        for (int r = 0; r < 3; ++r) {
            QCOMPARE(w->marcos[r].cbo->count(), 1);
            // The empty list sits last, after the lists of the people in the combo. Lista answers
            // that one when nobody is chosen, so its callers still get a grid.
            QCOMPARE(w->marcos[r].grd.size(), 2);   // the person's list and the empty one
            QVERIFY(w->marcos[r].fme->isEnabled());
        }
        vaSpread* c1 = w->Lista(W::C1);
        QCOMPARE(c1, w->marcos[W::C1].grd[0]);
        const int horas = Fila(c1, QStringLiteral("Horas extra")), viatico = Fila(c1, QStringLiteral("Viático por kilómetro"));
        QVERIFY(horas > 0 && viatico > 0);
        QCOMPARE(c1->GetText(W::kColP, horas), QStringLiteral("P"));
        // A single space marks a value that does not apply to the type. Overtime is valued per
        // hour only, so its kilometre cell stays locked even for a user who may change templates.
        QCOMPARE(c1->GetText(W::kColValorKms, horas), QStringLiteral(" "));
        QVERIFY(!c1->Editable(W::kColValorKms, horas));
        QCOMPARE(c1->Editable(W::kColValorHs, horas), conDerecho);
        QCOMPARE(c1->GetText(W::kColValorHs, horas).toDouble(), 1250.0);
        QCOMPARE(c1->Editable(W::kColValorKms, viatico), conDerecho);
        vaSpread* c2 = w->Lista(W::C2);
        // Driver 2 holds the same type without a template. Its cell is editable in both data rows,
        // which shows that the lock comes from the template and not from the type.
        const int propio = Fila(c2, QStringLiteral("Horas extra"));
        QCOMPARE(c2->GetText(W::kColP, propio), QStringLiteral(" "));
        QVERIFY(c2->Editable(W::kColValorHs, propio));
        QCOMPARE(w->Lista(W::AZ)->MaxRows(), 1);
        // No person chosen: the empty list, and the commands ask for one.
        w->marcos[W::C2].cbo->setCurrentIndex(-1);
        // The combo's index is cleared first, then the window is told of the choice as its handler
        // would be. With -1 there is no person, and the commands that follow must stop at their
        // message, which is worded by role: a driver for C2, an attendant for AZ.
        w->ElegirPersona(W::C2, -1);
        QCOMPARE(w->Lista(W::C2), w->marcos[W::C2].grd.last());
        w->EliminarConcepto(W::C2);
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("Debe seleccionar un conductor"));
        w->marcos[W::AZ].cbo->setCurrentIndex(-1);
        w->AgregarTiposConceptos(W::AZ);
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("Debe seleccionar un auxiliar"));
        // Nothing changed: "Aceptar" sends nothing and closes.
        QVERIFY(!w->HayCambiosSinGuardar());
        // Both drivers' stored concepts are joined into one text, so a single comparison after the
        // save shows that neither changed.
        const QString antes = Guardados(s, id, QStringLiteral("C1")) + Guardados(s, id, QStringLiteral("C2"));
        QVERIFY(w->Grabar());
        QCOMPARE(Guardados(s, id, QStringLiteral("C1")) + Guardados(s, id, QStringLiteral("C2")), antes);
    }

    void plantillaComoUnidadYConceptoQueVuelve()
    {
        Sesion s;
        // Without this right the template's values arrive locked, and the direct calls at the end
        // of the test can show that the server holds them fixed too.
        s.QuitarDerecho(QStringLiteral("SUPERV"), QStringLiteral("Plantillas de Conceptos"));
        const QString id = ServicioConTripulacion(s);
        auto w = Abrir(s, id);
        vaSpread* c2 = w->Lista(W::C2);
        QCOMPARE(c2->MaxRows(), 1);
        // A template that shares no type: all its valid items come, read only, marked "P".
        ElegirPlantilla(QStringLiteral("Nocturno"));
        w->AgregarPlantilla(W::C2);
        // Acepto is static and so outlives the dialog. It has to be down again once the choice has
        // been used, or a later opening that is cancelled could pass for an accepted one.
        QVERIFY(!frmSeleccionaPlantillaConcepto::Acepto());
        // The one concept of his own plus the template's two make 3 rows. The new ones carry "I",
        // as they are not stored yet.
        QCOMPARE(c2->MaxRows(), 3);
        const int nocturno = Fila(c2, QStringLiteral("Plus nocturno"));
        QCOMPARE(c2->GetText(W::kColFlag, nocturno), QStringLiteral("I"));
        QCOMPARE(c2->GetText(W::kColP, nocturno), QStringLiteral("P"));
        QVERIFY(!c2->Editable(W::kColValorHs, nocturno));
        QCOMPARE(c2->GetText(W::kColValorHs, nocturno).toDouble(), 900.0);
        // Removing one of its concepts, confirmed, removes the template's rows only.
        c2->SetActiveCell(2, nocturno);
        // Removing a template concept asks first, so the answer is queued before the command. Both
        // of the template's rows then disappear outright, 3 back to 1, since rows marked "I" have
        // nothing stored to delete.
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        w->EliminarConcepto(W::C2);
        QCOMPARE(c2->MaxRows(), 1);
        QCOMPARE(c2->GetText(W::kColDescripcion, 1), QStringLiteral("Horas extra"));
        // A template holding a type the person holds is refused whole.
        ElegirPlantilla(QStringLiteral("Larga distancia"));
        w->AgregarPlantilla(W::C2);
        QVERIFY(Pruebas::TextosMostrados().last().startsWith(
            QStringLiteral("Algunos de los conceptos asociados a la plantilla ya fueron asignados al conductor.")));
        QCOMPARE(c2->MaxRows(), 1);
        QVERIFY(!frmSeleccionaPlantillaConcepto::Acepto());
        // Once that concept is removed (hidden, to be deleted) the template comes and revives it.
        c2->SetActiveCell(2, 1);
        w->EliminarConcepto(W::C2);
        // This concept is stored, so its row cannot simply vanish: it is hidden and marked "D",
        // and the save can still delete it. MaxRows therefore goes on counting it, and row 1
        // remains its row.
        QVERIFY(c2->RowHidden(1));
        QCOMPARE(c2->GetText(W::kColFlag, 1), QStringLiteral("D"));
        ElegirPlantilla(QStringLiteral("Larga distancia"));
        w->AgregarPlantilla(W::C2);
        QVERIFY(!c2->RowHidden(1));
        // The mark goes from "D" to "U", not to "I", because the concept is still stored and only
        // changes its template. With the template's two other types the grid has 3 rows again.
        QCOMPARE(c2->GetText(W::kColFlag, 1), QStringLiteral("U"));
        QCOMPARE(c2->GetText(W::kColP, 1), QStringLiteral("P"));
        QCOMPARE(c2->MaxRows(), 3);
        // A type added on its own: editable zero where it applies; the same type again adds nothing.
        vaSpread* az = w->Lista(W::AZ);
        // The attendant already holds "Plus nocturno", so of the two types picked only "Viático
        // por kilómetro" is added, 1 row to 2. The saved text further down still shows the old
        // 700.00 for the first.
        ElegirTipos({QStringLiteral("Viático por kilómetro"), QStringLiteral("Plus nocturno")});
        w->AgregarTiposConceptos(W::AZ);
        QCOMPARE(az->MaxRows(), 2);
        const int viatico = Fila(az, QStringLiteral("Viático por kilómetro"));
        QVERIFY(az->Editable(W::kColValorKms, viatico));
        QCOMPARE(az->GetText(W::kColValorKms, viatico).toDouble(), 0.0);
        QCOMPARE(az->GetText(W::kColValorHs, viatico), QStringLiteral(" "));
        // The cursor lands on the cell to be filled in. For a type valued per kilometre that is
        // the kilometre cell.
        QCOMPARE(az->ActiveCol(), W::kColValorKms);
        az->SetText(W::kColValorKms, viatico, QStringLiteral("0.45"));
        // The change signal is emitted by hand to run the window's handler for an edited value.
        // The row stays "I" and does not become "U", because it has yet to be inserted.
        Q_EMIT az->Change(W::kColValorKms, viatico);
        QCOMPARE(az->GetText(W::kColFlag, viatico), QStringLiteral("I"));
        QVERIFY(w->HayCambiosSinGuardar());
        QVERIFY(w->Grabar());
        QCOMPARE(Guardados(s, id, QStringLiteral("C2")),
                 QStringLiteral("Horas extra:0.00/1250.00:P,Ripio:0.20/300.00:P,Viático por kilómetro:0.35/0.00:P"));
        QCOMPARE(Guardados(s, id, QStringLiteral("AZ")), QStringLiteral("Plus nocturno:0.00/700.00,Viático por kilómetro:0.45/0.00"));
        // The server keeps a template's values too, for a user who may not change them.
        const QString horasExtra = s.Valor(QStringLiteral("SELECT ConceptoTipoID FROM Conceptos_Tipos WHERE Empresa = 'ZOL' AND Descripcion = 'Horas extra'"));
        const QString larga = s.Valor(QStringLiteral("SELECT Id FROM Conceptos_Plantillas WHERE Descripcion = 'Larga distancia'"));
        // This goes round the window and sends the procedure directly, with the template's id and
        // a chosen hourly value. A refusal comes back as -1: 9999 differs from the template's
        // value and is refused, while the template's own 1250 goes through.
        const auto insertar = [&](double horas) {
            return s.app.EjecutarSQL(Llamada(QStringLiteral("Personal_Servicios_Conceptos_Insert_V30"))
                                         .Entero(w->marcos[W::C2].cbo->itemData(0).toLongLong())
                                         .Entero(id.toLongLong())
                                         .Entero(horasExtra.toLongLong())
                                         .Numero(0, 2)
                                         .Numero(horas, 2)
                                         .Entero(larga.toLongLong())
                                         .Entero(w->UsuarioId.toLongLong()));
        };
        QCOMPARE(insertar(9999), -1);
        QVERIFY(insertar(1250) != -1);
    }

    // A value typed into driver 2's concept (a click on its cell, the keys,
    // Enter) and the save refused by the server: the right taken away
    // meanwhile, or the row's call refused for any reason. The window names
    // the row, stays open with the value typed and its mark, and the concept
    // keeps its stored value; once the cause is gone the same window saves it.
    void filaFallidaMantieneLaVentana_data()
    {
        QTest::addColumn<bool>("sinDerecho");
        QTest::newRow("sin el derecho") << true;
        QTest::newRow("rechazo del servidor") << false;
    }
    void filaFallidaMantieneLaVentana()
    {
        QFETCH(bool, sinDerecho);
        Sesion s;
        const QString id = ServicioConTripulacion(s);
        QVERIFY2(!id.isEmpty(), "the demo has no ZOL service with its crew and the first driver's template");
        auto w = Abrir(s, id);
        // The window must be visible here because the value is typed with simulated clicks and
        // keys, not set through the grid.
        QVERIFY(Usuario::Mostrar(w.get()));
        vaSpread* c2 = w->Lista(W::C2);
        QVERIFY(Usuario::EscribirEnCelda(c2, W::kColValorHs, 1, QStringLiteral("1500.5")));
        QCOMPARE(c2->GetText(W::kColFlag, 1), QStringLiteral("U"));
        // Cancelling a changed window asks first.
        Plataforma::GanchoMensajes::Responder(vb::vbNo);
        // The queued "No" leaves the window open with its work, and the rest of the test goes on
        // using it.
        QVERIFY(Usuario::Pulsar(w->cmdCancelar));
        QCOMPARE(Plataforma::GanchoMensajes::Mostrados().last().titulo, QStringLiteral("Atención"));
        const QString antes = Guardados(s, id, QStringLiteral("C2"));
        std::unique_ptr<RechazoServidor> rechazo;
        std::unique_ptr<AntesDeLlamada> otro;
        // The two causes strike at the save call itself, after the window has loaded with the
        // right in place. One removes the right just before the call runs; the other has the call
        // refused with a given message. Both helpers work while they exist, so they are held in
        // pointers outside the branches.
        if (sinDerecho)
            otro = std::make_unique<AntesDeLlamada>(QStringLiteral("Personal_Servicios_Conceptos_Insert_V30"), [&s] {
                s.QuitarDerecho(QStringLiteral("SUPERV"), QStringLiteral("Asignar Conceptos a Servicios"));
            });
        else
            rechazo = std::make_unique<RechazoServidor>(QStringLiteral("Personal_Servicios_Conceptos_Insert_V30"),
                                                        QStringLiteral("El servicio ya partió"), RechazoServidor::Forma::Error);
        // The earlier question about leaving is cleared away, so the last message read below can
        // only come from the save.
        Pruebas::LimpiarGanchos();
        QVERIFY(Usuario::Pulsar(w->cmdAceptar));
        QVERIFY(Pruebas::TextosMostrados().last().startsWith(QStringLiteral("No se pudo grabar el concepto 'Horas extra'")));
        QVERIFY(w->isVisible());
        // The mark has to survive the failure. If it were cleared, the window would think the row
        // saved, and pressing accept again would close it without sending the value.
        QCOMPARE(c2->GetText(W::kColFlag, 1), QStringLiteral("U"));
        QCOMPARE(c2->GetText(W::kColValorHs, 1), QStringLiteral("1500.5"));
        QVERIFY(w->fmeBotones->isVisibleTo(w.get()));
        QCOMPARE(Guardados(s, id, QStringLiteral("C2")), antes);
        if (!sinDerecho) {
            // Destroying the helper lifts the refusal. The second press sends the row still marked
            // "U", the window closes and the stored text shows 1500.50.
            rechazo.reset();
            QVERIFY(Usuario::Pulsar(w->cmdAceptar));
            QVERIFY(w->isHidden());
            QCOMPARE(Guardados(s, id, QStringLiteral("C2")), QStringLiteral("Horas extra:0.00/1500.50"));
        }
        // The delete procedure checks the same right: it answers -1 once the right is gone and 0
        // while the user still holds it.
        QCOMPARE(s.app.EjecutarSQL(Llamada(QStringLiteral("Personal_Servicios_Conceptos_Delete_V30")).Entero(1)), sinDerecho ? -1 : 0);
    }

    // ---- quick assignment

    static QString Conductor(const Sesion& s)
    {
        // A ZOL driver who is first driver of a service (holding the template)
        // and second driver of another (holding a concept of their own).
        return s.Valor(QStringLiteral("SELECT p FROM (SELECT Chofer1 AS p, 1 AS c1, 0 AS c2 FROM Servicios WHERE Empresa = 'ZOL' AND Estado <> 'SE'"
                                      " UNION ALL SELECT Chofer2, 0, 1 FROM Servicios WHERE Empresa = 'ZOL' AND Estado <> 'SE')"
                                      " WHERE p IS NOT NULL GROUP BY p HAVING sum(c1) > 0 AND sum(c2) > 0 ORDER BY p LIMIT 1"));
    }
    // The session argument is not read; it makes callers have one open before the window loads.
    // The driver is looked up by calling the method directly, without keys or focus, and the
    // window is not shown, so a test that looks at visibility must show it itself.
    static std::unique_ptr<R> AbrirRapida(const Sesion&, const QString& legajo)
    {
        auto w = std::make_unique<R>();
        w->Cargar();
        w->txtLegajo->setText(legajo);
        w->BuscarConductor();
        return w;
    }
    // The search dates: twenty days either side of today.
    static void VeinteDiasAlrededorDeHoy(R* w)
    {
        // The dates come from RelojSistema and not from QDate directly, so the test and code that
        // reads that clock agree on today. Forty days also stay well within the three-month limit
        // of the search.
        const QDate hoy = RelojSistema::Hoy();
        w->txtFechaDesde->SetFecha(hoy.addDays(-20));
        w->txtFechaHasta->SetFecha(hoy.addDays(20));
    }
    static int Asignados(const Sesion& s, const QString& legajo)
    {
        return s.Valor(QStringLiteral("SELECT count(*) FROM Conceptos_Servicios_Personal WHERE Legajo = %1").arg(legajo)).toInt();
    }

    // Enter in the file number looks the driver up: one not found is refused
    // there, the focus kept in the box and no driver named; one found names
    // the driver and moves on to the services' company.
    void elLegajoSeBuscaConEnter_data()
    {
        QTest::addColumn<bool>("existe");
        QTest::newRow("legajo que no existe") << false;
        QTest::newRow("legajo de un conductor") << true;
    }
    // The lookup goes by the beginning of the number, so the driver is chosen with no other active
    // driver's number starting with his. If 100 and 1001 both existed, typing 100 would match two
    // people and open the staff grid instead of naming one.
    void elLegajoSeBuscaConEnter()
    {
        QFETCH(bool, existe);
        Sesion s;
        // A driver whose file number begins no other's: the lookup finds him alone.
        const QString conductor = s.Valor(QStringLiteral(
            "SELECT p.Legajo FROM Personal p WHERE p.Empresa = 'ZOL' AND p.Funcion = 'Conductor' AND p.Activo = 'S' "
            "AND NOT EXISTS (SELECT 1 FROM Personal q WHERE q.Empresa = 'ZOL' AND q.Funcion = 'Conductor' AND q.Activo = 'S' "
            "AND q.Legajo <> p.Legajo AND substr(printf('%d', q.Legajo), 1, length(printf('%d', p.Legajo))) = printf('%d', p.Legajo)) "
            "ORDER BY p.Legajo LIMIT 1"));
        QVERIFY2(!conductor.isEmpty(), "la demo no tiene un conductor activo de ZOL con legajo único");
        const QString legajo = existe ? conductor : QStringLiteral("987654");
        // The number typed for the missing driver is fixed, so the test first makes sure that the
        // demo data does not hold it.
        QVERIFY2(s.Valor("SELECT count(*) FROM Personal WHERE Legajo = 987654") == "0", "la demo tiene el legajo 987654");
        const QString descripcion = s.Valor(QStringLiteral("SELECT printf('%d', Legajo) || ' ' || Apellido || ', ' || Nombres "
                                                           "FROM Personal WHERE Empresa = 'ZOL' AND Legajo = %1").arg(conductor));
        auto w = std::make_unique<R>();
        w->Cargar();
        QVERIFY(Usuario::Mostrar(w.get()));
        QVERIFY(Usuario::Clic(w->txtLegajo));
        QVERIFY(Usuario::Teclear(legajo));
        QVERIFY(Usuario::Tecla(QKeySequence(Qt::Key_Return)));
        if (existe) {
            QVERIFY(Pruebas::TextosMostrados().isEmpty());
            QCOMPARE(w->lblLegajo->text(), descripcion);
            QCOMPARE(w->ConductorId, conductor);
            QVERIFY(w->txtLegajo->text().isEmpty());
            // The focus may move a little later, through the event loop, so the check is retried.
            // It may also rest on a child inside the combo, such as its edit box, and that counts
            // as well.
            QTRY_VERIFY(QApplication::focusWidget() == w->cboEmpresa || w->cboEmpresa->isAncestorOf(QApplication::focusWidget()));
        } else {
            QCOMPARE(Pruebas::TextosMostrados(), QStringList{"No existe el legajo '987654'"});
            QVERIFY(w->lblLegajo->text().isEmpty());
            // The refused number stays in the box to be corrected, whereas a successful lookup
            // empties it.
            QCOMPARE(w->txtLegajo->text(), legajo);
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->txtLegajo));
        }
    }

    // A file number that begins several drivers' asks the staff grid; its
    // choice is the driver, and a cancelled grid empties the box.
    void variosConductoresPasanPorLaGrilla()
    {
        Sesion s;
        // The highest number beginning with 10 is chosen, so the driver named below has to come
        // from the grid's answer and not from taking the first match.
        const QString legajo = s.Valor(QStringLiteral("SELECT Legajo FROM Personal WHERE Empresa = 'ZOL' AND Funcion = 'Conductor' "
                                                      "AND Activo = 'S' AND printf('%d', Legajo) LIKE '10%' ORDER BY Legajo DESC LIMIT 1"));
        VentanaPendiente::Limpiar();
        // The staff grid is not really opened: this is the set of properties it will hand back.
        // The label must show the description given here, which differs from the driver's real
        // name, and ConductorId must take the Id.
        VentanaPendiente::Responder(QStringLiteral("frmSeleccionaPersonalGrilla"),
                                    {{QStringLiteral("Descripcion"), legajo + QStringLiteral(" Elegido")}, {QStringLiteral("Id"), legajo}});
        auto w = AbrirRapida(s, QStringLiteral("10"));
        QCOMPARE(w->lblLegajo->text(), legajo + QStringLiteral(" Elegido"));
        QCOMPARE(w->ConductorId, legajo);
        const auto& abiertas = VentanaPendiente::Aperturas();
        QCOMPARE(abiertas.size(), 1);
        QCOMPARE(abiertas[0].Clase, QStringLiteral("frmSeleccionaPersonalGrilla"));
        QCOMPARE(abiertas[0].Propiedades,
                 (QList<QPair<QString, QVariant>>{{QStringLiteral("Empresa"), QStringLiteral("ZOL")}, {QStringLiteral("TextoBuscar"), QStringLiteral("10")}}));
        // No answer is prepared for this second opening, which stands for a cancelled grid. The
        // openings were checked before it, while there was just one.
        auto cancelada = AbrirRapida(s, QStringLiteral("10"));
        QVERIFY(cancelada->txtLegajo->text().isEmpty());
    }

    // An off-line service has no route: it shows the outbound's origin and
    // destination, a stop's short name when the text names a stop, else the
    // text typed. The search runs over the service's one day.
    void fueraDeLineaConOrigenYDestino_data()
    {
        QTest::addColumn<QString>("servicio");
        QTest::addColumn<QString>("origen");
        QTest::addColumn<QString>("destino");
        QTest::newRow("paradas") << "F009" << "RET" << "TRH";
        QTest::newRow("texto") << "F015" << "Retiro" << "Termas de Río Hondo";
    }
    void fueraDeLineaConOrigenYDestino()
    {
        QFETCH(QString, servicio);
        Sesion s;
        // Both queries share this tail, so the driver and the date are read under the same
        // conditions.
        const QString donde = QStringLiteral(" FROM Servicios s JOIN ServiciosFueraLinea f ON f.ServicioId = s.ServicioId "
                                             "WHERE s.Empresa = 'ZOL' AND s.Servicio = '%1' AND s.Chofer1 IS NOT NULL").arg(servicio);
        const QString legajo = s.Valor(QStringLiteral("SELECT s.Chofer1") + donde);
        QVERIFY2(!legajo.isEmpty(), qPrintable(servicio));
        const QDate dia = QDate::fromString(s.Valor(QStringLiteral("SELECT date(s.Fecha)") + donde), Qt::ISODate);
        auto w = AbrirRapida(s, legajo);
        QVERIFY(Usuario::Mostrar(w.get()));
        // The date is typed over the old one and Tab leaves the box, as a user would do it. With
        // the same day in both boxes the search covers that day alone.
        QVERIFY(Usuario::EscribirSobre(w->txtFechaDesde, dia.toString(QStringLiteral("dd/MM/yyyy"))) && Usuario::Tab());
        QVERIFY(Usuario::EscribirSobre(w->txtFechaHasta, dia.toString(QStringLiteral("dd/MM/yyyy"))) && Usuario::Tab());
        QVERIFY(Usuario::Pulsar(w->cmdBuscar));
        vaSpread* g = w->grdServicios;
        int fila = 0;
        // The loop stops at the first row with the service's code; fila stays 0 when it is not
        // listed, and the check below then names the service.
        for (int f = 1; f <= g->MaxRows() && !fila; ++f)
            if (g->GetText(R::kColServicio, f).trimmed() == servicio)
                fila = f;
        QVERIFY2(fila > 0, qPrintable(servicio));
        // QTEST compares with the data column of that name, so the expected texts need no QFETCH
        // of their own.
        QTEST(g->GetText(R::kColOrigen, fila).trimmed(), "origen");
        QTEST(g->GetText(R::kColDestino, fila).trimmed(), "destino");
    }

    // Leaving asks only when a service is ticked or a concept listed; "No" keeps the work.
    void cancelarPreguntaSoloTrasUnCambio()
    {
        Sesion s;
        const QString legajo = Conductor(s);
        auto w = AbrirRapida(s, legajo);
        QVERIFY(Usuario::Mostrar(w.get()));
        QVERIFY(Usuario::Pulsar(w->cmdCancelar));
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
        QVERIFY(w->isHidden());

        // A new window is opened for each stage, since the one before was closed. The three differ
        // only in how far the work went: nothing done, services searched, and one service ticked.
        auto otra = AbrirRapida(s, legajo);
        QVERIFY(Usuario::Mostrar(otra.get()));
        VeinteDiasAlrededorDeHoy(otra.get());
        QVERIFY(Usuario::Pulsar(otra->cmdBuscar));
        QVERIFY(otra->grdServicios->MaxRows() > 0);
        // Searched, nothing ticked: nothing to lose.
        QVERIFY(Usuario::Pulsar(otra->cmdCancelar));
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
        QVERIFY(otra->isHidden());

        auto marcada = AbrirRapida(s, legajo);
        QVERIFY(Usuario::Mostrar(marcada.get()));
        VeinteDiasAlrededorDeHoy(marcada.get());
        QVERIFY(Usuario::Pulsar(marcada->cmdBuscar));
        // Ticking is done with a real click on the cell, and the grid keeps it as the text "1".
        // This mark alone, with no concept listed, must be enough for the question.
        QVERIFY(Usuario::ClicCelda(marcada->grdServicios, R::kColMarca, 1));
        QCOMPARE(marcada->grdServicios->GetText(R::kColMarca, 1).trimmed(), QStringLiteral("1"));
        Plataforma::GanchoMensajes::Responder(vb::vbNo);
        QVERIFY(Usuario::Pulsar(marcada->cmdCancelar));
        QCOMPARE(Pruebas::TextosMostrados(),
                 QStringList{"Se perderán los cambios que no haya guardado.\n\n¿Está seguro de que desea salir de la Asignación "
                             "Rápida de Conceptos?"});
        QVERIFY(marcada->isVisible());
        QCOMPARE(marcada->grdServicios->GetText(R::kColMarca, 1).trimmed(), QStringLiteral("1"));
    }

    void rangoDeTresMeses_data()
    {
        QTest::addColumn<QString>("desde");
        QTest::addColumn<QString>("hasta");
        QTest::addColumn<QString>("mensaje");   // empty: the search runs
        // The limit is in calendar months, cut to the end of a shorter month, and the last day is
        // included. 31/01 plus three months is 30/04, so 30/04 passes and 01/05 does not. 30/11
        // plus three months falls on 28/02 in 2025, so 01/03 is already too far.
        const QString limite = QStringLiteral("El rango de fechas a buscar no puede superar los 3 meses.");
        QTest::newRow("31/01 a 30/04") << "31/01/2025" << "30/04/2025" << QString();
        QTest::newRow("31/01 a 01/05") << "31/01/2025" << "01/05/2025" << limite;
        QTest::newRow("30/11 al fin de febrero") << "30/11/2024" << "28/02/2025" << QString();
        QTest::newRow("30/11 a 01/03") << "30/11/2024" << "01/03/2025" << limite;
        QTest::newRow("el mismo día") << "15/03/2025" << "15/03/2025" << QString();
        QTest::newRow("hasta antes de desde") << "15/03/2025" << "14/03/2025"
                                              << QStringLiteral("Fecha Desde no puede ser mayor a Fecha Hasta.");
        QTest::newRow("sin desde") << "" << "14/03/2025" << QStringLiteral("Ingrese una Fecha Desde válida.");
    }
    void rangoDeTresMeses()
    {
        QFETCH(QString, desde);
        QFETCH(QString, hasta);
        QFETCH(QString, mensaje);
        Sesion s;
        auto w = AbrirRapida(s, Conductor(s));
        // The search also needs a driver and a batch key. Checking them here makes sure that a
        // refusal below is due to the dates and not to one of these.
        QVERIFY(!w->lblLegajo->text().isEmpty());
        QVERIFY(!w->IdTemporales.isEmpty());
        // The dates are set as text and not as QDate, so the empty start date can be given too.
        w->txtFechaDesde->SetValue(desde);
        w->txtFechaHasta->SetValue(hasta);
        Plataforma::GanchoMensajes::Limpiar();
        // True means that the search ran, even when it finds no service; only a refused range
        // gives false.
        QCOMPARE(w->BuscarServicios(), mensaje.isEmpty());
        if (mensaje.isEmpty())   // no demo service then: said so
            QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("No se encontraron servicios"));
        else
            QCOMPARE(Pruebas::TextosMostrados().last(), mensaje);
    }

    // A check naming services lists them and saves nothing; unticking them saves.
    void serviciosRechazadosSeListan_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<bool>("quedan");   // services left to save once the refused are unticked
        // The driver already has this concept on services where he is first driver, through his
        // template, but not on all those listed, so some remain to be saved. The next type is out
        // of its validity dates for the whole list, so none remain.
        QTest::newRow("concepto que ya tiene") << "Viático por kilómetro" << "Conceptos Duplicados" << true;
        QTest::newRow("concepto fuera de vigencia") << "Temporada de verano" << "Fechas de Vigencia" << false;
    }
    void serviciosRechazadosSeListan()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, titulo);
        QFETCH(bool, quedan);
        Sesion s;
        const QString legajo = Conductor(s);
        auto w = AbrirRapida(s, legajo);
        VeinteDiasAlrededorDeHoy(w.get());
        QVERIFY(w->BuscarServicios());
        vaSpread* g = w->grdServicios;
        QVERIFY(g->MaxRows() > 1);
        // Every listed service is marked, so the check sees both kinds at once and must name just
        // the offending ones.
        for (int f = 1; f <= g->MaxRows(); ++f)
            g->SetText(R::kColMarca, f, QStringLiteral("1"));
        ElegirTipos({tipo});
        w->conceptos->AgregarTiposConceptos();
        QCOMPARE(w->conceptos->grd->MaxRows(), 1);
        const int antes = Asignados(s, legajo);
        QStringList rechazados;
        QString tituloVisto;
        // The script runs inside GrabarAsignacion, while the locals it captures by reference still
        // exist. Columns 2 and 3 of the error grid, code and date, are joined into a key such as
        // "F009 14/12/2026 08:00"; the loop below builds the same key from the services grid to
        // find the refused rows.
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmConceptosAsignacionRapida_Errores"), [&](QWidget* v) {
            auto* e = static_cast<frmConceptosAsignacionRapida_Errores*>(v);
            tituloVisto = e->windowTitle();
            for (int f = 1; f <= e->grd->MaxRows(); ++f)
                rechazados << e->grd->GetText(2, f) + QLatin1Char(' ') + e->grd->GetText(3, f);
            e->cmdVolver->click();
        });
        QVERIFY(!w->GrabarAsignacion());
        QCOMPARE(tituloVisto, titulo);
        QVERIFY(!rechazados.isEmpty());
        QCOMPARE(Asignados(s, legajo), antes);
        // Untick the refused services: the rest is saved, and "No" closes the window.
        int marcados = 0;
        for (int f = 1; f <= g->MaxRows(); ++f) {
            const bool rechazado = rechazados.contains(g->GetText(R::kColServicio, f) + QLatin1Char(' ') + g->GetText(R::kColFecha, f));
            g->SetText(R::kColMarca, f, rechazado ? QStringLiteral("0") : QStringLiteral("1"));
            // With a single concept chosen, each service left marked should add exactly one stored
            // row, which is what the last comparison counts on.
            marcados += rechazado ? 0 : 1;
        }
        QCOMPARE(marcados > 0, quedan);
        // When every service was refused there is nothing left to save, so the second half of the
        // test does not apply.
        if (!quedan)
            return;
        short resultado = -1;
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmConceptosAsignacionRapida_msg"), [&](QWidget* v) {
            auto* m = static_cast<frmConceptosAsignacionRapida_msg*>(v);
            m->cmdNo->click();
            // The result is read inside the script, while the dialog certainly still exists. "No"
            // is 7, the value of vbNo.
            resultado = m->Result;
        });
        // The window is shown only now, so that finding it not visible after the save means that
        // it closed.
        w->show();
        QVERIFY(w->GrabarAsignacion());
        QCOMPARE(resultado, short(7));
        QVERIFY(!w->isVisible());
        QCOMPARE(Asignados(s, legajo), antes + marcados);
    }

    // The quick assignment typed and pressed on the shown window, refused by
    // the server at the save: the driver taken off the service meanwhile,
    // another user giving the service the concept meanwhile, or any reason.
    // The refusal is the only message; the window stays with the service
    // marked and the concept chosen, and nothing is assigned.
    void asignacionRapidaRechazada_data()
    {
        QTest::addColumn<QString>("cambio");  // %1 the service, %2 the driver, %3 the type; empty: refused with the message
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<int>("otros");  // what the other user assigned
        // Both seats are emptied, so the driver is no longer on the service in either role when
        // the save reaches the server.
        QTest::newRow("ya no es su conductor") << "UPDATE Servicios SET Chofer1 = NULL, Chofer2 = NULL WHERE ServicioId = %1"
                                               << "El conductor no es conductor del servicio" << 0;
        // The row added in the other user's name carries the same driver, service and type. It
        // counts in the final total, which is why one more is expected although this window saves
        // nothing.
        QTest::newRow("otro usuario le dio el concepto")
            << "INSERT INTO Conceptos_Servicios_Personal (ServicioId, Rol, Empresa, Legajo, ConceptoTipoID) VALUES (%1, 'C1', 'ZOL', %2, %3)"
            << "ya tiene alguno de los conceptos" << 1;
        QTest::newRow("rechazo del servidor") << "" << "La asignación está cerrada" << 0;
    }
    void asignacionRapidaRechazada()
    {
        QFETCH(QString, cambio);
        QFETCH(QString, mensaje);
        QFETCH(int, otros);
        Sesion s;
        const QString legajo = Conductor(s);
        QVERIFY2(!legajo.isEmpty(), "the demo has no ZOL driver who is first driver of one service and second of another");
        auto w = AbrirRapida(s, legajo);
        QVERIFY(Usuario::Mostrar(w.get()));
        const QDate hoy = RelojSistema::Hoy();
        QVERIFY(Usuario::Completar(w->txtFechaDesde, hoy.addDays(-20).toString(QStringLiteral("dd/MM/yyyy"))));
        QVERIFY(Usuario::Completar(w->txtFechaHasta, hoy.addDays(20).toString(QStringLiteral("dd/MM/yyyy"))));
        QVERIFY(Usuario::Pulsar(w->cmdBuscar));
        vaSpread* g = w->grdServicios;
        QVERIFY2(g->MaxRows() > 0, "the driver has no service twenty days around today");
        // A service of his where he is first driver.
        int fila = 0;
        QString servicio;
        // A listed row gives its code and date but not the seat, so each one is looked up in the
        // database. The date cell is cut to its first ten characters, the day without the time.
        // The driver must be in the first seat because the other user's row is written for role
        // C1.
        for (int f = 1; f <= g->MaxRows() && !fila; ++f) {
            const QString id = s.Valor(QStringLiteral("SELECT ServicioId FROM Servicios WHERE Empresa = 'ZOL' AND Servicio = '%1' AND "
                                                      "strftime('%d/%m/%Y', Fecha) = '%2' AND Chofer1 = %3")
                                           .arg(g->GetText(R::kColServicio, f).trimmed(), g->GetText(R::kColFecha, f).trimmed().left(10), legajo));
            if (!id.isEmpty()) {
                fila = f;
                servicio = id;
            }
        }
        QVERIFY2(fila > 0, "none of the driver's services listed has him as first driver");
        QVERIFY(Usuario::ClicCelda(g, R::kColMarca, fila));
        QCOMPARE(g->GetText(R::kColMarca, fila), QStringLiteral("1"));
        // The choice is scripted before the add button is pressed, since the press opens the type
        // dialog.
        ElegirTipos({QStringLiteral("Plus nocturno")});
        QVERIFY(Usuario::Pulsar(w->conceptos->cmdAgregarConcepto));
        QCOMPARE(w->conceptos->grd->MaxRows(), 1);
        const QString tipo = s.Valor(QStringLiteral("SELECT ConceptoTipoID FROM Conceptos_Tipos WHERE Empresa = 'ZOL' AND Descripcion = 'Plus nocturno'"));
        const int antes = Asignados(s, legajo);
        std::unique_ptr<RechazoServidor> rechazo;
        std::unique_ptr<AntesDeLlamada> otro;
        // An empty change means that the server refuses the call with the row's message. Otherwise
        // the statement runs just before the save call, so the window has already let the work
        // through and the server is the one to find the conflict.
        if (cambio.isEmpty())
            rechazo = std::make_unique<RechazoServidor>(QStringLiteral("ConceptosAsignacionRapida_Grabar"), mensaje, RechazoServidor::Forma::Error);
        else
            otro = std::make_unique<AntesDeLlamada>(QStringLiteral("ConceptosAsignacionRapida_Grabar"), [&s, cambio, servicio, legajo, tipo] {
                // The placeholders are replaced one by one because the first statement uses only
                // %1; QString::arg with three values would warn about the missing ones.
                s.Sql(QString(cambio).replace(QStringLiteral("%1"), servicio).replace(QStringLiteral("%2"), legajo).replace(QStringLiteral("%3"), tipo));
            });
        Plataforma::GanchoModal::Guionar(QStringLiteral("*"), [](QWidget* v) { QFAIL(qPrintable(v->metaObject()->className())); });
        Pruebas::LimpiarGanchos();
        QVERIFY(Usuario::Pulsar(w->cmdAceptar));
        const QStringList textos = Pruebas::TextosMostrados();
        // Exactly one message is accepted, so neither a second error nor a success notice may
        // follow the refusal. On failure the texts are printed joined by bars.
        QVERIFY2(textos.size() == 1 && textos.first().contains(mensaje), qPrintable(textos.join(u'|')));
        QVERIFY(w->isVisible());
        QCOMPARE(g->GetText(R::kColMarca, fila), QStringLiteral("1"));
        QCOMPARE(w->conceptos->grd->MaxRows(), 1);
        // Anything above the other user's own row would mean that part of the refused assignment
        // was kept.
        QCOMPARE(Asignados(s, legajo), antes + otros);
        Plataforma::GanchoModal::Limpiar();
    }

    void fallaDeTemporalDetieneLaGrabacion()
    {
        Sesion s;
        const QString legajo = Conductor(s);
        auto w = AbrirRapida(s, legajo);
        VeinteDiasAlrededorDeHoy(w.get());
        QVERIFY(w->BuscarServicios());
        QVERIFY(w->grdServicios->MaxRows() > 0);
        w->grdServicios->SetText(R::kColMarca, 1, QStringLiteral("1"));
        ElegirTipos({QStringLiteral("Plus nocturno")});
        w->conceptos->AgregarTiposConceptos();
        const int antes = Asignados(s, legajo);
        // No batch key: refused before anything is sent.
        const QString clave = w->IdTemporales;
        w->IdTemporales.clear();
        // The window stops this by itself: without the key, its staged rows could not be told from
        // those of other sessions.
        QVERIFY(!w->GrabarAsignacion());
        QVERIFY(Pruebas::TextosMostrados().last().startsWith(QStringLiteral("No se puede grabar la asignación")));
        w->IdTemporales = clave;
        // A staging call the server refuses stops the save and says so.
        s.QuitarDerecho(QStringLiteral("SUPERV"), QStringLiteral("Asignación Rápida de Conceptos"));
        // Any dialog that opens from here on fails the test. A failed staging call has to end the
        // save before the error list or the question after saving can appear. The script is
        // cleared further down so that it does not catch later dialogs.
        Plataforma::GanchoModal::Guionar(QStringLiteral("*"), [](QWidget* v) { QFAIL(qPrintable(v->metaObject()->className())); });
        QVERIFY(!w->GrabarAsignacion());
        QVERIFY(Pruebas::TextosMostrados().last().startsWith(QStringLiteral("No se pudo preparar el servicio ")));
        QCOMPARE(Asignados(s, legajo), antes);
        Plataforma::GanchoModal::Limpiar();
        // Another session's key is not this one's.
        QCOMPARE(s.app.EjecutarSQL(Llamada(QStringLiteral("ConceptosAsignacionRapida_BorrarTMPs")).Texto(QStringLiteral("999"))), -1);
    }

    // After a save: "Sí" keeps what its boxes say; a prompt closed from its frame closes the window.
    void despuesDeGrabar_data()
    {
        QTest::addColumn<int>("respuesta");   // 6 "Sí", 0 the prompt closed
        QTest::addColumn<bool>("conservar");  // both boxes
        QTest::newRow("sí, sin conservar") << 6 << false;
        QTest::newRow("sí, conservando") << 6 << true;
        QTest::newRow("cerrada desde el marco") << 0 << true;
    }
    void despuesDeGrabar()
    {
        QFETCH(int, respuesta);
        QFETCH(bool, conservar);
        Sesion s;
        const QString legajo = Conductor(s);
        auto w = AbrirRapida(s, legajo);
        w->show();
        VeinteDiasAlrededorDeHoy(w.get());
        QVERIFY(w->BuscarServicios());
        // The count is taken before the save, as the grid may be emptied or loaded again
        // afterwards.
        const int servicios = w->grdServicios->MaxRows();
        for (int f = 1; f <= servicios; ++f)
            w->grdServicios->SetText(R::kColMarca, f, QStringLiteral("1"));
        ElegirTipos({QStringLiteral("Plus nocturno")});
        w->conceptos->AgregarTiposConceptos();
        const int fila = w->conceptos->grd->MaxRows();
        // "Plus nocturno" is valued per hour, so the cursor waits in the hours cell. The value
        // typed there applies to every marked service.
        QCOMPARE(w->conceptos->grd->ActiveCol(), int(grdConceptos::kColValorHs));
        w->conceptos->grd->SetText(grdConceptos::kColValorHs, fila, QStringLiteral("250.5"));
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmConceptosAsignacionRapida_msg"), [&](QWidget* v) {
            auto* m = static_cast<frmConceptosAsignacionRapida_msg*>(v);
            // Both boxes start unticked, so nothing is kept unless the user asks for it. The
            // script then sets them as the data row says and answers, or closes the prompt without
            // an answer.
            QVERIFY(!m->chkConceptos->isChecked() && !m->chkCondServ->isChecked());
            m->chkConceptos->setChecked(conservar);
            m->chkCondServ->setChecked(conservar);
            if (respuesta == 6)
                m->cmdYes->click();
            else
                m->close();
        });
        // The save has succeeded whatever the prompt says, so the answer is true even when the
        // prompt is closed from its frame.
        QVERIFY(w->GrabarAsignacion());
        // Count and highest value are compared as one text: with five services it would be
        // "5:250.5". A service left out, or one stored twice, would change the count.
        QCOMPARE(s.Valor(QStringLiteral("SELECT count(*) || ':' || max(ValorHs) FROM Conceptos_Servicios_Personal c JOIN Conceptos_Tipos t"
                                        " ON t.ConceptoTipoID = c.ConceptoTipoID WHERE c.Legajo = %1 AND t.Descripcion = 'Plus nocturno'")
                             .arg(legajo)),
                 QString::number(servicios) + QStringLiteral(":250.5"));
        // Only "Sí" keeps the window open. A prompt closed from its frame counts as "No", even
        // with both boxes ticked.
        QCOMPARE(w->isVisible(), respuesta == 6);
        if (respuesta != 6)
            return;
        QCOMPARE(w->ConservarConceptos, conservar);
        // One box governs the concept list and the other the driver with his services. As the test
        // ticks them together, everything is either kept or cleared: the concept row, the driver's
        // name and the listed services.
        QCOMPARE(w->lblLegajo->text().isEmpty(), !conservar);
        QCOMPARE(w->conceptos->grd->MaxRows(), conservar ? 1 : 0);
        QCOMPARE(w->grdServicios->MaxRows(), conservar ? servicios : 0);
        // The marks go in both cases. Were they kept along with the concepts, pressing accept
        // again would send the same assignment a second time.
        QVERIFY(!w->HayServiciosMarcados());
        if (!conservar)
            return;
        // The services listed again show the concepts they hold now.
        QCOMPARE(w->grdServicios->GetText(R::kColConceptos, 1), QString());
        // The query window is filled without being shown; it needs the service and the person
        // before its grid is loaded.
        frmConceptosAsignacionRapida_Consulta consulta;
        consulta.ServicioID = w->grdServicios->GetText(R::kColId, 1);
        consulta.PersonalId = legajo;
        consulta.CargarGrilla();
        const int nocturno = FilaDe(consulta.grd, 2, QStringLiteral("Plus nocturno"));
        QVERIFY(nocturno > 0);
        QCOMPARE(consulta.grd->GetText(1, nocturno), QStringLiteral(" "));
        QCOMPARE(consulta.grd->GetText(3, nocturno), QStringLiteral(" "));   // valued per hour only
        QCOMPARE(consulta.grd->GetText(4, nocturno).toDouble(), 250.5);
    }

    void preguntaTrasGrabar_data()
    {
        QTest::addColumn<QString>("tecla");
        QTest::addColumn<int>("resultado");
        // A lower-case "s" and a capital "Y" both count as yes (6), "N" counts as no (7), and any
        // other letter, such as "x", leaves the result at 0.
        QTest::newRow("s") << "s" << 6;
        QTest::newRow("Y") << "Y" << 6;
        QTest::newRow("N") << "N" << 7;
        QTest::newRow("x") << "x" << 0;
    }
    void preguntaTrasGrabar()
    {
        QFETCH(QString, tecla);
        QFETCH(int, resultado);
        Sesion s;
        frmConceptosAsignacionRapida_msg m;
        m.show();
        QCOMPARE(int(m.Result), 0);
        // The event carries key code 0 and only its text, so the dialog has to recognise the
        // letter by the text. sendEvent delivers it before returning, and the result can be read
        // at once.
        QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, tecla);
        QCoreApplication::sendEvent(&m, &e);
        QCOMPARE(int(m.Result), resultado);
        // An answer closes the prompt; a key that is not an answer leaves it open and waiting.
        QCOMPARE(m.isVisible(), resultado == 0);
    }
};
ZOLM_PRUEBA(PruebaConceptosAsignacion)
#include "tst_ConceptosAsignacion.moc"
