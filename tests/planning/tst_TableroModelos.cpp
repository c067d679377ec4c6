// The planning board's commands on models: the model editor opened to create
// or modify (the rights and row values handed over, what happens when it
// closes), annulment and re-enabling, and activation for the simulation,
// each with the server's refusal.

#include <QLabel>
#include <QPlainTextEdit>

#include "PlanificacionDePrueba.h"
#include "RechazoServidor.h"
#include "Usuario.h"
#include "planning/board/frmPlanificacion.h"
#include "planning/model_options/frmModelosAnular.h"
#include "platform/fpText.h"

namespace {

// The board shown and searched as the planner does: the company chosen in
// its combo when given, "Dados de Baja" ticked when asked, "Buscar" pressed.
struct Tablero {
    // Every test declares its PlanificacionDePrueba before its Tablero, so the board is destroyed
    // first and the test data it reads is still there until then.
    frmPlanificacion w;
    // Stops at the first step that fails. An empty grid after the search also counts as failure,
    // so a test that needs a board without rows has to build frmPlanificacion itself instead of
    // calling this.
    [[nodiscard]] bool Abrir(bool baja = false, const QString& empresa = QString())
    {
        if (!w.Cargar() || !Usuario::Mostrar(&w))
            return false;
        if (!empresa.isEmpty()) {
            // The space closes the code: "ZOL " matches an entry "ZOL ..." but not one whose
            // longer code merely begins with ZOL. findText gives -1 when nothing matches, which
            // the next check turns into a failure. The Tab afterwards leaves the combo as a user
            // would before going on to search.
            const int i = w.cmbEmpresa->findText(empresa + QLatin1Char(' '), Qt::MatchStartsWith);
            if (i < 0 || !Usuario::Elegir(w.cmbEmpresa, w.cmbEmpresa->itemText(i)) || !Usuario::Tab())
                return false;
        }
        // The click toggles the box, so this relies on a freshly loaded board where it is still
        // unticked. It comes before the search because the search is what reads it.
        if (baja && !Usuario::Pulsar(w.chkBaja))
            return false;
        return Usuario::Pulsar(w.B_Buscar) && w.GR_PlaSer->MaxRows() > 0;
    }
    // The model's row clicked; false when the grid lacks it.
    [[nodiscard]] bool Elegir(const QString& codigo)
    {
        // Rows count from 1, and a code that is not in the grid gives 0, which several tests
        // compare against directly.
        const int fila = FilaDe(w.GR_PlaSer, codigo);
        if (fila <= 0) {
            qWarning("la grilla no tiene el modelo %s", qPrintable(codigo));
            return false;
        }
        // The commands act on the active row, so the click is checked to have made this row the
        // active one. Otherwise a test could go on and annul or modify a different model without
        // noticing.
        return Usuario::Mostrar(&w) && Usuario::ClicCelda(w.GR_PlaSer, 2, fila) && w.GR_PlaSer->ActiveRow() == fila;
    }
    // A double click on the model's state: activation, or the annulment's comment among annulled models.
    [[nodiscard]] bool DobleClic(const QString& codigo)
    {
        // Elegir is not needed before this. The double click itself makes the row the active one,
        // as the activation tests confirm afterwards.
        const int fila = FilaDe(w.GR_PlaSer, codigo);
        return fila > 0 && Usuario::Mostrar(&w) && Usuario::DobleClicCelda(w.GR_PlaSer, 3, fila);
    }
    [[nodiscard]] bool Pulsar(QAbstractButton* boton) { return Usuario::Mostrar(&w) && Usuario::Pulsar(boton); }
    // Each search by the board calls Modelos_Grilla9 once, so this counts reloads. The total
    // includes the search made by Abrir, so tests take the count just before a command and compare
    // against that plus 0 or 1.
    int Busquedas(PlanificacionDePrueba& p) { return int(p.Llamadas("Modelos_Grilla9").size()); }
};

// Holds a copy of what the board set on the editor. The editor is unloaded once it closes, so its
// properties have to be taken inside the script and checked afterwards from here.
struct PropiedadesEditor {
    QVariantMap valores;
    // Each name must match a property of the editor exactly: QObject::property answers an unknown
    // name with an invalid QVariant, which later reads as false, 0 or an empty string rather than
    // raising an error.
    void Tomar(QWidget* editor)
    {
        for (const char* nombre :
             {"Titulo", "Empresa", "Codigo", "TieneServicio", "TipoOperacion", "PermisoStock", "PermisoDesStock",
              "PermisoTopeReservas", "PermisoModificarRecorrido", "PermisoInhabilitarParadas", "PermisoAgenciasTrafico",
              "PermisoPersonalPreasignado", "PermisoAsignarVuelta", "PermisoModificarClase", "PermisoPreVincularModelo",
              "PermisoItemVianda", "Ida", "VueltaCodigo", "VueltaHora", "ModeloId", "UsaNroOrdenAutomatico"})
            valores.insert(QString::fromLatin1(nombre), editor->property(nombre));
    }
};

// The editor a script was handed, shown and active, left by "&Cancelar".
void CancelarEditor(QWidget* e)
{
    // A failing QVERIFY returns only from this function, not from the script or test that called
    // it. The test is still marked as failed, but the caller's next statements run.
    QVERIFY(Usuario::Mostrar(e));
    QVERIFY(Usuario::Pulsar(Editor(e)->cmdCancelar));
}

// How a row of a refusal table has the server refuse the procedure: 0 by
// its answer, 1 by an error, 2 by its own check once another planner's
// change (the SQL given) is committed just before the call; 3 not at all.
struct Rechazo {
    // At most one of the two is filled, and with case 3 neither is, leaving the procedure to its
    // own rules. Tests also use this one as a condition, since the arguments of the call can be
    // read only when it exists.
    std::optional<RechazoServidor> servidor;
    std::optional<AntesDeLlamada> otro;
    // The change runs long after this constructor has returned, when the board calls the
    // procedure. That is why cambio is captured by copy: callers pass a temporary string, and a
    // reference to it would dangle. p is captured by reference and must outlive this object, so
    // tests declare it earlier.
    Rechazo(PlanificacionDePrueba& p, const QString& procedimiento, int caso, const QString& mensaje, const QString& cambio)
    {
        if (caso < 2)
            servidor.emplace(procedimiento, mensaje, caso == 0 ? RechazoServidor::Forma::Respuesta : RechazoServidor::Forma::Error, 9);
        else if (caso == 2)
            otro.emplace(procedimiento, [&p, cambio] { p.Sql(cambio); });
    }
};

// Gives null for any other widget, and callers use the result unchecked, so it belongs only in
// scripts registered for "frmModelosAnular".
frmModelosAnular* Anulacion(QWidget* d) { return qobject_cast<frmModelosAnular*>(d); }

// Joins state, annulled flag and comment, so one comparison covers all three: an inactive model
// neither annulled nor commented reads "IN|0|". The coalesce is needed because in SQL joining a
// NULL makes the whole result NULL, which would hide the other two values.
QString Estado(PlanificacionDePrueba& p, const QString& codigo)
{
    return p.Valor("SELECT Estado || '|' || Anulado || '|' || coalesce(BajaComentario, '') FROM Modelos WHERE Modelo = '" + codigo
                   + "'");
}

} // namespace

// Qt Test runs each private slot as a test, once per row of the slot with the same name plus
// "_data". Each test builds its own data and board, so none depends on what an earlier one did to
// a model. Scripts and answers, in contrast, go through static calls of Plataforma and are not
// tied to a board.
class PruebaTableroModelos : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // What the board hands over on create and modify, by the rights the user holds.
    void elEditorRecibeLosDerechosDelTablero_data()
    {
        QTest::addColumn<QStringList>("derechos");
        QTest::addColumn<bool>("modificar");
        QTest::newRow("crear con todos") << DerechosPlanificacion() << false;
        QTest::newRow("crear sin ninguno") << QStringList() << false;
        QTest::newRow("modificar con todos") << DerechosPlanificacion() << true;
        QTest::newRow("modificar sin ninguno") << QStringList() << true;
        // A partial set shows that each right is mapped on its own: here PermisoStock,
        // PermisoItemVianda and PermisoTopeReservas must be true while, for example,
        // PermisoDesStock stays false. The all and none rows could not reveal two rights swapped
        // with each other.
        QTest::newRow("modificar con stock y viandas")
            << QStringList{"Stockear Butacas", "Asignar Viandas", "Tope de Reserva"} << true;
    }
    void elEditorRecibeLosDerechosDelTablero()
    {
        QFETCH(QStringList, derechos);
        QFETCH(bool, modificar);
        PlanificacionDePrueba p(derechos);
        Tablero t;
        QVERIFY(t.Abrir());
        QVERIFY(t.Elegir("1002"));
        PropiedadesEditor vistas;
        // The script must be registered before the button is pressed, because it runs while that
        // press is still being handled. Capturing locals by reference is sound for the same
        // reason: they are still in scope when it runs.
        Plataforma::GanchoModal::Guionar("frmModelosABM4", [&](QWidget* e) {
            vistas.Tomar(e);
            CancelarEditor(e);
        });
        const int antes = t.Busquedas(p);
        QVERIFY(t.Pulsar(modificar ? t.w.CB_modificar_modelo : t.w.B_CreMod));
        QCOMPARE(Plataforma::GanchoModal::Abiertas(), QStringList{"frmModelosABM4"});
        const QVariantMap& v = vistas.valores;
        // The expected value comes from the row's own rights, so one set of comparisons serves all
        // the rows. fromUtf8 matters for names with accents, such as "Pre-Vinculación de Modelos".
        auto tiene = [&](const char* derecho) { return derechos.contains(QString::fromUtf8(derecho)); };
        QCOMPARE(v["Empresa"].toString(), QString("ZOL"));
        // The editor tells its two uses apart by this number: 0 creates, 1 modifies.
        QCOMPARE(v["TipoOperacion"].toInt(), modificar ? 1 : 0);
        QCOMPARE(v["PermisoStock"].toBool(), tiene("Stockear Butacas"));
        QCOMPARE(v["PermisoDesStock"].toBool(), tiene("DesStockear Butacas"));
        QCOMPARE(v["PermisoModificarRecorrido"].toBool(), tiene("Modificar Recorrido del Servicio"));
        QCOMPARE(v["PermisoPersonalPreasignado"].toBool(), tiene("Preasignar Personal Modelo"));
        QCOMPARE(v["PermisoAsignarVuelta"].toBool(), tiene("Modelos Asignar Vuelta"));
        QCOMPARE(v["PermisoModificarClase"].toBool(), tiene("Modificar Clase del Servicio"));
        // Rights only a saved model uses are left at their start when creating.
        QCOMPARE(v["PermisoTopeReservas"].toBool(), modificar && tiene("Tope de Reserva"));
        QCOMPARE(v["PermisoInhabilitarParadas"].toBool(), modificar && tiene("Inhabilitar Paradas de Modelos"));
        QCOMPARE(v["PermisoAgenciasTrafico"].toBool(), modificar && tiene("Asignar Agencias de Trafico"));
        QCOMPARE(v["PermisoPreVincularModelo"].toBool(), modificar && tiene("Pre-Vinculación de Modelos"));
        QCOMPARE(v["PermisoItemVianda"].toBool(), modificar && tiene("Asignar Viandas"));
        // Model 1002 is the return leg of 1001, so Ida is false and the linked code and hour are
        // those of 1001, which leaves at 07:30. Creating takes nothing from the chosen row that is
        // checked here.
        if (modificar) {
            QCOMPARE(v["Titulo"].toString(), QString("Modificación de Modelo"));
            QCOMPARE(v["Codigo"].toString(), QString("1002"));
            QCOMPARE(v["TieneServicio"].toBool(), true);
            QCOMPARE(v["Ida"].toBool(), false);
            QCOMPARE(v["VueltaCodigo"].toString(), QString("1001"));
            QCOMPARE(v["VueltaHora"].toString(), QString("07:30"));
            // Read from the table instead of written as a number, so the test does not depend on
            // the identifier the row was given.
            QCOMPARE(v["ModeloId"].toInt(), p.Valor("SELECT ModeloId FROM Modelos WHERE Modelo = '1002'").toInt());
            QCOMPARE(v["UsaNroOrdenAutomatico"].toBool(), true);
        }
        // A cancelled edit reloads nothing; the editor is unloaded.
        QCOMPARE(t.Busquedas(p), antes);
        QVERIFY(!Ventana::HayInstancia<frmModelosABM4>());
    }

    void unModeloSinServiciosNoLosTiene_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<bool>("tiene");
        QTest::newRow("con servicios") << "1001" << true;
        QTest::newRow("sin servicios") << "4007" << false;
    }
    void unModeloSinServiciosNoLosTiene()
    {
        QFETCH(QString, codigo);
        QFETCH(bool, tiene);
        PlanificacionDePrueba p;
        Tablero t;
        QVERIFY(t.Abrir());
        QVERIFY(t.Elegir(codigo));
        // Starts as the opposite of what is expected, so if the script never runs the comparison
        // fails. The hour flag could not show that alone: for 1001 its expected value is false,
        // the same as its start.
        bool visto = !tiene;
        bool horaHabilitada = false;
        Plataforma::GanchoModal::Guionar("frmModelosABM4", [&](QWidget* e) {
            visto = e->property("TieneServicio").toBool();
            horaHabilitada = Editor(e)->fpHora->isEnabled();
            CancelarEditor(e);
        });
        QVERIFY(t.Pulsar(t.w.CB_modificar_modelo));
        QCOMPARE(visto, tiene);
        // The departure hour can be edited only while the model has no services: 4007 has none and
        // gets the field enabled, 1001 has some and gets it disabled.
        QCOMPARE(horaHabilitada, !tiene);
    }

    // A program without the older editors opens a model made with one of
    // them in the current editor, and leaves no older window behind.
    void sinLosEditoresAnterioresAbreElActual_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::newRow("primera generación") << "0201";
        QTest::newRow("segunda generación") << "0301";
        QTest::newRow("actual") << "1001";
    }
    void sinLosEditoresAnterioresAbreElActual()
    {
        QFETCH(QString, codigo);
        PlanificacionDePrueba p;
        Tablero t;
        QVERIFY(t.Abrir());
        QVERIFY(t.Elegir(codigo));
        // Starts at 0 so that the 4 expected below can only come from an editor that really
        // opened.
        int generacion = 0;
        QString codigoMostrado, titulo;
        Plataforma::GanchoModal::Guionar("frmModelosABM4", [&](QWidget* e) {
            // Everything is read before cancelling, while the editor still exists. The code shown
            // in its text box is compared too, which proves the older model was loaded and not
            // just an empty editor opened.
            generacion = Editor(e)->Generacion.Numero;
            codigoMostrado = Editor(e)->txtCodigo->text();
            titulo = e->windowTitle();
            CancelarEditor(e);
        });
        QVERIFY(t.Pulsar(t.w.CB_modificar_modelo));
        QCOMPARE(Plataforma::GanchoModal::Abiertas(), QStringList{"frmModelosABM4"});
        QCOMPARE(generacion, 4);
        QCOMPARE(codigoMostrado, codigo);
        QCOMPARE(titulo, QString("Modificación de Modelo"));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
        // The older editors are looked up by class name as text, so the test needs no declaration
        // of them. A live instance would mean the board had created one on the way, even if it
        // never showed it.
        for (const char* anterior : {"frmModelosABM2", "frmModelosABM3"})
            QVERIFY2(!Ventana::InstanciaViva(anterior), anterior);
    }

    // The departure order typed in the editor and saved: the board searches
    // again, stands where it stood and shows it; the table holds it.
    void unaModificacionGrabadaRecargaEnLaMismaPosicion()
    {
        PlanificacionDePrueba p;
        Tablero t;
        QVERIFY(t.Abrir());
        QVERIFY(t.Elegir("4003"));
        const int fila = t.w.GR_PlaSer->ActiveRow();
        // Elegir clicks column 2. Moving to column 7 makes the later check of the active column
        // meaningful, because a board that went back to a default column would then fail.
        QVERIFY(Usuario::ClicCelda(t.w.GR_PlaSer, 7, fila));
        Plataforma::GanchoModal::Guionar("frmModelosABM4", [&](QWidget* e) {
            QVERIFY(Usuario::Mostrar(e));
            QVERIFY(Usuario::EscribirSobre(Editor(e)->txtOrdenSalida, "Dársena 40"));
            // Saving closes the editor by itself, so the script does not cancel. If the save were
            // refused, its message would show up in the check for no texts after the command.
            QVERIFY(Usuario::Pulsar(Editor(e)->cmdModificar));
        });
        const int antes = t.Busquedas(p);
        QVERIFY(t.Pulsar(t.w.CB_modificar_modelo));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
        // Exactly one more search: none would leave the old departure order on the board, and two
        // would mean a needless reload.
        QCOMPARE(t.Busquedas(p), antes + 1);
        QCOMPARE(t.w.GR_PlaSer->ActiveRow(), fila);
        QCOMPARE(t.w.GR_PlaSer->ActiveCol(), 7);
        // The grid and the table are both checked. The first shows that the reload brought the new
        // text, the second that it was really stored.
        QCOMPARE(Celda(t.w.GR_PlaSer, "Orden de Salida", fila), QString("Dársena 40"));
        QCOMPARE(p.Valor("SELECT OrdenSalida FROM Modelos WHERE Empresa = 'ZOL' AND Modelo = '4003'"), QString("Dársena 40"));
    }

    void crearVuelveAlModeloElegidoAntes()
    {
        PlanificacionDePrueba p;
        Tablero t;
        QVERIFY(t.Abrir());
        QVERIFY(t.Elegir("4003"));
        Plataforma::GanchoModal::Guionar("frmModelosABM4", [&](QWidget* e) {
            CompletarNuevo(Editor(e), "0500");
            QVERIFY(Usuario::Mostrar(e));
            QVERIFY(Usuario::Pulsar(Editor(e)->cmdAlta));
        });
        QVERIFY(t.Pulsar(t.w.B_CreMod));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
        QVERIFY(FilaDe(t.w.GR_PlaSer, "0500") > 0);
        // Compared by code and not by row number, because the new model enters the list and may
        // push 4003 to another row.
        QCOMPARE(Celda(t.w.GR_PlaSer, "Codigo", t.w.GR_PlaSer->ActiveRow()), QString("4003"));
    }

    void crearConLaGrillaVaciaAbreElEditorYEligeElNuevo()
    {
        PlanificacionDePrueba p;
        // Tablero is not used because its Abrir searches and insists on rows. Here "Buscar" is
        // never pressed before creating, so there is no row to read values from or to return to.
        frmPlanificacion w;
        QVERIFY(w.Cargar());
        QVERIFY(Usuario::Mostrar(&w));
        Plataforma::GanchoModal::Guionar("frmModelosABM4", [&](QWidget* e) {
            CompletarNuevo(Editor(e), "0501");
            QVERIFY(Usuario::Mostrar(e));
            QVERIFY(Usuario::Pulsar(Editor(e)->cmdAlta));
        });
        QVERIFY(Usuario::Pulsar(w.B_CreMod));
        // With no earlier choice to go back to, the board stands on the model just created.
        // Compare crearVuelveAlModeloElegidoAntes, where the earlier choice wins over the new
        // model.
        QCOMPARE(Celda(w.GR_PlaSer, "Codigo", w.GR_PlaSer->ActiveRow()), QString("0501"));
    }

    void modificarPideUnaFilaVisible()
    {
        PlanificacionDePrueba p;
        frmPlanificacion w;
        QVERIFY(w.Cargar());
        QVERIFY(Usuario::Mostrar(&w));
        // First half: nothing has been searched yet, so there is no row at all. The second half
        // fills the grid and then hides the chosen row by typing a text that no model matches.
        QVERIFY(Usuario::Pulsar(w.CB_modificar_modelo));
        // This call also empties the list of shown texts. With the plain TextosMostrados the check
        // at the end would find the message twice and could not tell which press produced it.
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{"Debe seleccionar un modelo"});
        QVERIFY(Usuario::Pulsar(w.B_Buscar));
        QVERIFY(Usuario::ClicCelda(w.GR_PlaSer, 2, 1));
        QVERIFY(Usuario::Teclear("zzz"));
        QVERIFY(Usuario::Pulsar(w.CB_modificar_modelo));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Debe seleccionar un modelo"});
        QVERIFY(Plataforma::GanchoModal::Abiertas().isEmpty());
    }

    // The menu item's timer is what opens the editor, a moment after the menu closes.
    void elMenuAbreElEditorUnInstanteDespues()
    {
        PlanificacionDePrueba p;
        Tablero t;
        QVERIFY(t.Abrir());
        QVERIFY(t.Elegir("2005"));
        QString codigo;
        Plataforma::GanchoModal::Guionar("frmModelosABM4", [&](QWidget* e) {
            codigo = e->property("Codigo").toString();
            CancelarEditor(e);
        });
        // Triggering the item only starts Timer2. The two checks that follow must come before the
        // event loop runs again, since that is when the timer fires and the editor opens.
        t.w.mnuPopModificar->trigger();   // the popup's own loop is not driven here: its item is
        QVERIFY(Plataforma::GanchoModal::Abiertas().isEmpty());
        QVERIFY(t.w.Timer2->isActive());
        // QTRY_COMPARE keeps processing events until the values match or its time runs out, which
        // gives the timer its chance to fire. A plain QCOMPARE would look too early and see an
        // empty code.
        QTRY_COMPARE(codigo, QString("2005"));
        // The timer has to stop once it has fired, or it would open the editor again and again.
        QVERIFY(!t.w.Timer2->isActive());
    }

    // ---- annulment

    void noSeAnulaUnModeloActivoNiUnoConVuelta_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("estado");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("activo") << "4003" << "AC" << "No se puede anular un modelo activo";
        // The same model with its state in lower case: the refusal must not depend on the case in
        // which the state was stored.
        QTest::newRow("activo en minúsculas") << "4003" << "ac" << "No se puede anular un modelo activo";
        // 1010 is put to inactive so that the rule about active models does not apply and the one
        // about a linked return is what refuses.
        QTest::newRow("con vuelta, inactivo") << "1010" << "IN" << "No se puede anular un modelo asociado a una vuelta";
    }
    void noSeAnulaUnModeloActivoNiUnoConVuelta()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, estado);
        QFETCH(QString, mensaje);
        PlanificacionDePrueba p;
        // Done before the board is opened, so that its first search already reads this state.
        p.Sql("UPDATE Modelos SET Estado = '" + estado + "' WHERE Modelo = '" + codigo + "'");
        Tablero t;
        QVERIFY(t.Abrir());
        QVERIFY(t.Elegir(codigo));
        QVERIFY(t.Pulsar(t.w.cmdAnular));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
        // The board refuses by itself: the comment dialog never opens, and the model keeps its
        // flag at 0.
        QVERIFY(Plataforma::GanchoModal::Abiertas().isEmpty());
        QCOMPARE(p.Valor("SELECT Anulado FROM Modelos WHERE Modelo = '" + codigo + "'"), QString("0"));
    }

    // The planner types the comment (Aceptar without one is refused first):
    // the model is annulled with it, the board searches again without it.
    void anularConUnComentario()
    {
        PlanificacionDePrueba p;
        Tablero t;
        QVERIFY(t.Abrir());
        QVERIFY(t.Elegir("4005"));
        QString pregunta;
        // The first press is refused and leaves the dialog open, so the same script can type the
        // comment and accept again. The second time it uses the button's letter, which covers the
        // keyboard shortcut as well.
        Plataforma::GanchoModal::Guionar("frmModelosAnular", [&](QWidget* d) {
            pregunta = Anulacion(d)->lblTitulo->text();
            QVERIFY(Usuario::Mostrar(d));
            QVERIFY(Usuario::Pulsar(Anulacion(d)->cmdAceptar));   // without a comment
            QVERIFY(Usuario::Escribir(Anulacion(d)->txtComentario, "Sin demanda nocturna"));
            QVERIFY(Usuario::PulsarConLetra(Anulacion(d)->cmdAceptar));
        });
        const int antes = t.Busquedas(p);
        QVERIFY(t.Pulsar(t.w.cmdAnular));
        QCOMPARE(pregunta, QString("¿ ANULA el modelo 4005 de la empresa ZOL ?"));
        QCOMPARE(Pruebas::TextosMostrados(), (QStringList{"Debe ingresar algun comentario", "El modelo 4005 fue anulado"}));
        // Three columns joined without a separator: flag "1", user "SUPERV" and the comment typed.
        // The user recorded is the one running the board.
        QCOMPARE(p.Valor("SELECT Anulado || BajaUsuario || BajaComentario FROM Modelos WHERE Modelo = '4005'"),
                 QString("1SUPERVSin demanda nocturna"));
        QCOMPARE(t.Busquedas(p), antes + 1);
        // The list was searched without "Dados de Baja", so an annulled model is no longer in it
        // and its row is 0.
        QCOMPARE(FilaDe(t.w.GR_PlaSer, "4005"), 0);
    }

    // The server refuses the annulment (its answer, an error, its own check
    // when another planner activated the model meanwhile, a pre-linked
    // model the board cannot tell): its message alone, the dialog with the
    // typed comment, the model as it was, and no new search.
    void laAnulacionRechazadaPorElServidor_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<int>("caso");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("estado");
        QTest::newRow("con su respuesta") << "4005" << 0 << "Otro planificador usa el modelo" << "IN|0|";
        QTest::newRow("con un error") << "4005" << 1 << "Otro planificador usa el modelo" << "IN|0|";
        QTest::newRow("otro planificador lo activa") << "4005" << 2 << "No se puede anular un modelo activo" << "AC|0|";
        // Case 3 installs no refusal. The real procedure rejects 4007 by its own rule, which the
        // board does not check beforehand, so the dialog does open.
        QTest::newRow("pre-vinculado") << "4007" << 3 << "No se puede anular un modelo pre-vinculado" << "IN|0|";
    }
    void laAnulacionRechazadaPorElServidor()
    {
        QFETCH(QString, codigo);
        QFETCH(int, caso);
        QFETCH(QString, mensaje);
        QFETCH(QString, estado);
        PlanificacionDePrueba p;
        Tablero t;
        QVERIFY(t.Abrir());
        QVERIFY(t.Elegir(codigo));
        // The SQL is used only in case 2. It activates the model after the board has read it as
        // inactive, so the board lets the annulment through and only the server's check can stop
        // it. The expected state is then "AC|0|": the other planner's change stays and the
        // annulment does not happen.
        Rechazo rechazo(p, "Modelos_Anular", caso, mensaje, "UPDATE Modelos SET Estado = 'AC' WHERE Modelo = '" + codigo + "'");
        QStringList mostrados;
        QString comentario;
        bool abierto = false;
        Plataforma::GanchoModal::Guionar("frmModelosAnular", [&](QWidget* d) {
            QVERIFY(Usuario::Mostrar(d));
            QVERIFY(Usuario::Escribir(Anulacion(d)->txtComentario, "Sin demanda"));
            QVERIFY(Usuario::Pulsar(Anulacion(d)->cmdAceptar));
            // Taken inside the script, right after Aceptar, to show that the message appeared
            // while the dialog was still open with its comment. A refusal does not close the
            // dialog, so the script has to cancel it.
            mostrados = Pruebas::TomarTextosMostrados();
            abierto = d->isVisible();
            comentario = Anulacion(d)->txtComentario->toPlainText();
            QVERIFY(Usuario::Pulsar(Anulacion(d)->cmdCancelar));
        });
        const int antes = t.Busquedas(p);
        QVERIFY(t.Pulsar(t.w.cmdAnular));
        QCOMPARE(mostrados, QStringList{mensaje});
        QVERIFY(abierto);
        QCOMPARE(comentario, QString("Sin demanda"));
        QCOMPARE(Estado(p, codigo), estado);
        QCOMPARE(t.Busquedas(p), antes);
        QVERIFY(FilaDe(t.w.GR_PlaSer, codigo) > 0);
        // Only cases 0 and 1 record the call. The arguments are company, code, comment, "A" for
        // annulling and the user; re-enabling sends "D" in the fourth place.
        if (rechazo.servidor)
            QCOMPARE(rechazo.servidor->Argumentos().value(0), (QStringList{"ZOL", codigo, "Sin demanda", "A", "SUPERV"}));
    }

    void habilitarUnModeloAnulado_data()
    {
        QTest::addColumn<int>("respuesta");
        QTest::newRow("sí") << int(vb::vbYes);
        QTest::newRow("no") << int(vb::vbNo);
    }
    void habilitarUnModeloAnulado()
    {
        QFETCH(int, respuesta);
        PlanificacionDePrueba p;
        Tablero t;
        QVERIFY(t.Abrir(true));
        QVERIFY(t.Elegir("2009"));
        // The answer has to be set before the press, because the question is put and answered
        // during it.
        Plataforma::GanchoMensajes::Responder(respuesta);
        const int antes = t.Busquedas(p);
        QVERIFY(t.Pulsar(t.w.cmdAnular));
        const auto cajas = Plataforma::GanchoMensajes::Mostrados();
        // value(0) gives an empty entry when no box was shown, so the comparison fails cleanly
        // instead of reading past the end of the list.
        QCOMPARE(cajas.value(0).texto, QString("¿ Desea habilitar el modelo 2009 de la empresa ZOL ?"));
        QCOMPARE(cajas.value(0).titulo, QString("Desanulación de Modelo"));
        QCOMPARE(cajas.value(0).botones, int(vb::vbYesNo));
        QCOMPARE(cajas.value(0).icono, int(vb::vbQuestion));
        const bool si = respuesta == vb::vbYes;
        QCOMPARE(p.Valor("SELECT Anulado FROM Modelos WHERE Modelo = '2009'"), si ? QString("0") : QString("1"));
        QCOMPARE(t.Busquedas(p), antes + (si ? 1 : 0));
        // The board lists annulled models here, so the direction is reversed: after a yes 2009 is
        // no longer annulled and leaves the list, after a no it stays.
        QCOMPARE(FilaDe(t.w.GR_PlaSer, "2009") > 0, !si);
    }

    // The re-enabling refused (its answer, an error, another planner who
    // re-enabled it first): the refusal after the question, the model and
    // its annulment comment as they were, the board not searched again.
    void laHabilitacionRechazadaPorElServidor_data()
    {
        QTest::addColumn<int>("caso");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("anulado");
        QTest::newRow("con su respuesta") << 0 << "Otro planificador usa el modelo" << "1";
        QTest::newRow("con un error") << 1 << "Otro planificador usa el modelo" << "1";
        QTest::newRow("otro planificador lo habilitó") << 2 << "El modelo 2009 no está anulado" << "0";
    }
    void laHabilitacionRechazadaPorElServidor()
    {
        QFETCH(int, caso);
        QFETCH(QString, mensaje);
        QFETCH(QString, anulado);
        PlanificacionDePrueba p;
        // Read before anything is pressed, to be compared with the comment afterwards. Even in
        // case 2 it must be the same, since the other planner's change only clears the flag: the
        // expected text is "0|" followed by this comment.
        const QString comentario = p.Valor("SELECT BajaComentario FROM Modelos WHERE Empresa = 'ZOL' AND Modelo = '2009'");
        Tablero t;
        QVERIFY(t.Abrir(true));
        QVERIFY(t.Elegir("2009"));
        Rechazo rechazo(p, "Modelos_Anular", caso, mensaje, "UPDATE Modelos SET Anulado = 0 WHERE Empresa = 'ZOL' AND Modelo = '2009'");
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        const int antes = t.Busquedas(p);
        QVERIFY(t.Pulsar(t.w.cmdAnular));
        QCOMPARE(Pruebas::TextosMostrados(), (QStringList{"¿ Desea habilitar el modelo 2009 de la empresa ZOL ?", mensaje}));
        // Re-enabling asks for no comment, and a single space is sent in its place. The "D" is
        // what distinguishes this call from an annulment.
        if (rechazo.servidor)
            QCOMPARE(rechazo.servidor->Argumentos().value(0), (QStringList{"ZOL", "2009", " ", "D", "SUPERV"}));
        QCOMPARE(p.Valor("SELECT Anulado || '|' || BajaComentario FROM Modelos WHERE Empresa = 'ZOL' AND Modelo = '2009'"),
                 anulado + "|" + comentario);
        QCOMPARE(t.Busquedas(p), antes);
        QVERIFY(FilaDe(t.w.GR_PlaSer, "2009") > 0);
    }

    void elDobleClickEnUnAnuladoMuestraSuComentario()
    {
        PlanificacionDePrueba p;
        Tablero t;
        QVERIFY(t.Abrir(true));
        QCOMPARE(FilaDe(t.w.GR_PlaSer, "6007"), 0);   // another company's
        QString comentario;
        bool soloVolver = false;
        Plataforma::GanchoModal::Guionar("frmModelosAnular", [&](QWidget* d) {
            comentario = Anulacion(d)->txtComentario->toPlainText();
            // Both buttons are checked: Volver must be offered and Aceptar must not, because the
            // dialog only shows the stored comment here and must not annul again.
            soloVolver = Anulacion(d)->cmdVolver->isVisible() && !Anulacion(d)->cmdAceptar->isVisible();
            QVERIFY(Usuario::Mostrar(d));
            QVERIFY(Usuario::Pulsar(Anulacion(d)->cmdVolver));
        });
        QVERIFY(t.DobleClic("1011"));
        QCOMPARE(comentario, QString("Se reemplaza por el 1001 de las 07:30"));
        QVERIFY(soloVolver);
    }

    // ---- activation for the simulation

    void activarYDesactivarParaLaSimulacion_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<bool>("socioActivo");
        QTest::addColumn<QString>("pregunta");
        QTest::addColumn<QString>("estado");
        QTest::newRow("desactivar") << "4003" << true << "¿ Desea DESACTIVAR el Modelo para la Simulación?" << "IN";
        QTest::newRow("activar un par") << "1009" << true << "¿Desea ACTIVAR el Modelo para la Simulación?" << "AC";
        QTest::newRow("pre-vinculado a un activo")
            << "8005" << true << "¿Desea ACTIVAR el Modelo para la Simulación?" << "AC";
        QTest::newRow("pre-vinculado a un inactivo")
            << "8005" << false
            << "¿Desea ACTIVAR el Modelo para la Simulación?\r\nEl Modelo esta pre-vinculado a 8003\r\nTambién deberá "
               "ACTIVAR dicho Modelo para poder generar los servicios correspondientes"
            << "AC";
    }
    void activarYDesactivarParaLaSimulacion()
    {
        QFETCH(QString, codigo);
        QFETCH(bool, socioActivo);
        QFETCH(QString, pregunta);
        QFETCH(QString, estado);
        PlanificacionDePrueba p;
        // Applied for every row, though only those with 8005 use it: that model has to start
        // inactive for a double click to ask about activating it.
        p.Sql("UPDATE Modelos SET Estado = 'IN' WHERE Modelo = '8005'");
        // Puts the partner 8003 inactive as well. The question then adds the warning that it must
        // be activated too, but the answer still activates only the model clicked.
        if (!socioActivo)
            p.Sql("UPDATE Modelos SET Estado = 'IN' WHERE Modelo = '8003'");
        Tablero t;
        // The models whose codes begin with 8 belong to RPA, so its combo entry must be chosen for
        // them to be in the grid. The others are found with the company the board starts with.
        QVERIFY(t.Abrir(false, codigo.startsWith('8') ? "RPA" : QString()));
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(t.DobleClic(codigo));
        const auto cajas = Plataforma::GanchoMensajes::Mostrados();
        QCOMPARE(cajas.value(0).texto, pregunta);
        QCOMPARE(cajas.value(0).titulo, QString("Pregunta"));
        QCOMPARE(cajas.value(0).icono, int(vb::vbQuestion));
        // One box only: the warning about the partner is part of the question itself and not a
        // second message.
        QCOMPARE(cajas.size(), 1);
        QCOMPARE(p.Valor("SELECT Estado FROM Modelos WHERE Modelo = '" + codigo + "'"), estado);
        // The item says what the active row's state allows next.
        QCOMPARE(Celda(t.w.GR_PlaSer, "Codigo", t.w.GR_PlaSer->ActiveRow()), codigo);
        QCOMPARE(t.w.mnuPopActivar->text(), estado == "AC" ? QString("Desactivar para la Simulación")
                                                           : QString("Activar para la Simulación"));
    }

    void unNoDejaElEstadoYElTextoDelMenuComoEstaban()
    {
        PlanificacionDePrueba p;
        Tablero t;
        QVERIFY(t.Abrir());
        // The item's text follows the active row, so the row is chosen first to have a known text
        // to compare after the no.
        QVERIFY(t.Elegir("1009"));
        QCOMPARE(t.w.mnuPopActivar->text(), QString("Activar para la Simulación"));
        Plataforma::GanchoMensajes::Responder(vb::vbNo);
        QVERIFY(t.DobleClic("1009"));
        QCOMPARE(p.Valor("SELECT Estado FROM Modelos WHERE Modelo = '1009'"), QString("IN"));
        QCOMPARE(t.w.mnuPopActivar->text(), QString("Activar para la Simulación"));
        // The no must end the command before the server is called, not merely leave the state
        // unchanged by a call that does nothing.
        QVERIFY(p.Llamadas("Modelos_Estado_Cambiar").isEmpty());
    }

    void laEmpresaQuePidePareoNoActivaUnModeloSinVuelta()
    {
        PlanificacionDePrueba p;
        Tablero t;
        QVERIFY(t.Abrir());
        QVERIFY(t.DobleClic("4005"));
        // The whole list is this one text: the board refuses before asking anything, so no answer
        // is prepared. 4005 has no linked return, and the company requires one.
        QCOMPARE(Pruebas::TextosMostrados(),
                 QStringList{"La empresa 'ZOL' no permite la Activación de Modelos sin viculación Ida/Vuelta"});
        QVERIFY(p.Llamadas("Modelos_Estado_Cambiar").isEmpty());
    }

    // The model's validity on both sides of today: a model whose validity
    // ended yesterday is refused by the server; one that ends today, or
    // runs today only, is activated.
    void laVigenciaDecideLaActivacion_data()
    {
        // Both limits are days counted from today, so -30 and -1 mean a validity that ended
        // yesterday. The last day is included: with 0 as the end the model can still be activated.
        QTest::addColumn<int>("desde");
        QTest::addColumn<int>("hasta");
        QTest::addColumn<bool>("activa");
        QTest::newRow("terminó ayer") << -30 << -1 << false;
        QTest::newRow("termina hoy") << -30 << 0 << true;
        QTest::newRow("sólo hoy") << 0 << 0 << true;
        QTest::newRow("termina mañana") << -30 << 1 << true;
    }
    void laVigenciaDecideLaActivacion()
    {
        QFETCH(int, desde);
        QFETCH(int, hasta);
        QFETCH(bool, activa);
        PlanificacionDePrueba p;
        p.Sql("UPDATE Modelos SET VigenciaDesde = " + Pruebas::HoySql(desde) + ", VigenciaHasta = " + Pruebas::HoySql(hasta)
              + " WHERE Empresa = 'ZOL' AND Modelo = '1009'");
        Tablero t;
        QVERIFY(t.Abrir());
        const int antes = t.Busquedas(p);
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(t.DobleClic("1009"));
        const QString pregunta = "¿Desea ACTIVAR el Modelo para la Simulación?";
        QStringList esperados{pregunta};
        // The question comes first even for an expired model, because the board does not check the
        // validity itself. The refusal arrives only when the server is called after the yes.
        if (!activa)
            esperados << "La vigencia del modelo 1009 ha finalizado";
        QCOMPARE(Pruebas::TextosMostrados(), esperados);
        QCOMPARE(p.Valor("SELECT Estado FROM Modelos WHERE Modelo = '1009'"), activa ? QString("AC") : QString("IN"));
        QCOMPARE(t.Busquedas(p), antes + (activa ? 1 : 0));
        // The row is looked up again since a successful activation reloads the grid. The cell is
        // trimmed so that only the state counts, not any spaces around it.
        QCOMPARE(Celda(t.w.GR_PlaSer, "Est", FilaDe(t.w.GR_PlaSer, "1009")).trimmed(), activa ? QString("AC") : QString("IN"));
    }

    // The server refuses the change of state (its answer, an error, its own
    // check when another planner annulled the model meanwhile; the
    // deactivation too): the refusal after the question, the state as it
    // was in the table and on the board.
    void elCambioDeEstadoRechazadoPorElServidor_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<int>("caso");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("estado");
        QTest::newRow("activar, con su respuesta") << "1009" << 0 << "Otro planificador usa el modelo" << "IN";
        QTest::newRow("activar, con un error") << "1009" << 1 << "Otro planificador usa el modelo" << "IN";
        QTest::newRow("activar uno que otro planificador anuló") << "1009" << 2 << "No se puede activar un modelo anulado" << "IN";
        QTest::newRow("desactivar, con su respuesta") << "4003" << 0 << "Otro planificador usa el modelo" << "AC";
        QTest::newRow("desactivar, con un error") << "4003" << 1 << "Otro planificador usa el modelo" << "AC";
    }
    void elCambioDeEstadoRechazadoPorElServidor()
    {
        QFETCH(QString, codigo);
        QFETCH(int, caso);
        QFETCH(QString, mensaje);
        QFETCH(QString, estado);
        PlanificacionDePrueba p;
        Tablero t;
        QVERIFY(t.Abrir());
        // In case 2 the model is annulled after the board has listed it and just before the call.
        // The expected state stays "IN", because the other planner's change touches only the flag.
        Rechazo rechazo(p, "Modelos_Estado_Cambiar", caso, mensaje, "UPDATE Modelos SET Anulado = 1 WHERE Modelo = '" + codigo + "'");
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(t.DobleClic(codigo));
        // The first text is the question, whose wording differs between activating and
        // deactivating, so it is skipped. What remains must be exactly the refusal.
        QCOMPARE(Pruebas::TextosMostrados().mid(1), QStringList{mensaje});
        // The third argument is the state asked for, the opposite of the one the model has: 4003
        // is "AC" and sends "IN", 1009 is "IN" and sends "AC".
        if (rechazo.servidor)
            QCOMPARE(rechazo.servidor->Argumentos().value(0), (QStringList{"ZOL", codigo, estado == "AC" ? "IN" : "AC"}));
        QCOMPARE(p.Valor("SELECT Estado FROM Modelos WHERE Modelo = '" + codigo + "'"), estado);
        const int fila = FilaDe(t.w.GR_PlaSer, codigo);
        QCOMPARE(Celda(t.w.GR_PlaSer, "Est", fila).trimmed(), estado);
        QCOMPARE(t.w.GR_PlaSer->ActiveRow(), fila);
        // The item must go on offering the change that was refused, since the state has not moved.
        QCOMPARE(t.w.mnuPopActivar->text(), estado == "AC" ? QString("Desactivar para la Simulación")
                                                           : QString("Activar para la Simulación"));
    }

    // A row the type-ahead search hid is no row to act on, whatever the command.
    void losComandosActuanSoloSobreUnaFilaVisible_data()
    {
        QTest::addColumn<int>("comando");
        QTest::newRow("desactivar") << 0;
        QTest::newRow("anular") << 1;
        QTest::newRow("modificar") << 2;
    }
    void losComandosActuanSoloSobreUnaFilaVisible()
    {
        QFETCH(int, comando);
        PlanificacionDePrueba p;
        Tablero t;
        QVERIFY(t.Abrir());
        QVERIFY(t.Elegir("4003"));   // active
        QVERIFY(Usuario::Teclear("zzz"));   // the search finds nothing and hides it
        // Hiding a row does not stop it being the active one. A command that looked only at the
        // active row would therefore act on 4003, so it has to check that the row is visible too.
        QCOMPARE(Celda(t.w.GR_PlaSer, "Codigo", t.w.GR_PlaSer->ActiveRow()), QString("4003"));
        QVERIFY(t.w.GR_PlaSer->RowHidden(t.w.GR_PlaSer->ActiveRow()));
        if (comando == 0)
            t.w.mnuPopActivar->trigger();   // the popup's own loop is not driven here: its item is
        else
            QVERIFY(t.Pulsar(comando == 1 ? t.w.cmdAnular : t.w.CB_modificar_modelo));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Debe seleccionar un modelo"});
        QVERIFY(Plataforma::GanchoModal::Abiertas().isEmpty());
        // Checked for all three commands, although only the first would change the state.
        QCOMPARE(p.Valor("SELECT Estado FROM Modelos WHERE Modelo = '4003'"), QString("AC"));
    }

    // A command reads the board again while another planner removed the
    // model above the chosen one: the chosen model stays chosen, drawn
    // selected, and the next command acts on it. A model the command annuls
    // leaves the list: no row is chosen, and the next command refuses
    // instead of acting on the model now at its row.
    void elTableroReleidoConservaElModeloElegido_data()
    {
        QTest::addColumn<bool>("anular");
        QTest::newRow("desactivado, sigue en la lista") << false;
        QTest::newRow("anulado, sale de la lista") << true;
    }
    void elTableroReleidoConservaElModeloElegido()
    {
        QFETCH(bool, anular);
        PlanificacionDePrueba p;
        Tablero t;
        QVERIFY(t.Abrir());
        // Each model suits its command: 4005 is inactive and has no linked return, so it can be
        // annulled, while 4003 is active and can be deactivated.
        const QString codigo = anular ? QStringLiteral("4005") : QStringLiteral("4003");
        QVERIFY(t.Elegir(codigo));
        vaSpread* g = t.w.GR_PlaSer;
        const int fila = g->ActiveRow();
        // The test removes the model just above, so the chosen one must not be in the first row.
        QVERIFY(fila > 1);
        const QString arriba = Celda(g, "Codigo", fila - 1);
        // One text with the state and flag of the company's remaining models, leaving out the
        // chosen one and the one to be removed. It is taken before and after the commands to prove
        // that no other model was touched. The inner ORDER BY keeps the two texts in the same
        // order.
        const QString estados = "SELECT group_concat(Modelo || Estado || Anulado, ' ') FROM (SELECT * FROM Modelos WHERE Empresa = 'ZOL' "
                                "AND Modelo NOT IN ('" + codigo + "', '" + arriba + "') ORDER BY Modelo)";
        const QString otros = p.Valor(estados);
        // Installed after Abrir so that it acts on the reload caused by the command and not on the
        // first search. Deleting the model above moves the rest up one place: a model chosen at
        // row 5 would be read back at row 4.
        AntesDeLlamada otro("Modelos_Grilla9", [&] { p.Sql("DELETE FROM Modelos WHERE Empresa = 'ZOL' AND Modelo = '" + arriba + "'"); });
        if (anular) {
            Plataforma::GanchoModal::Guionar("frmModelosAnular", [&](QWidget* d) {
                QVERIFY(Usuario::Mostrar(d));
                QVERIFY(Usuario::Escribir(Anulacion(d)->txtComentario, "Sin demanda"));
                QVERIFY(Usuario::Pulsar(Anulacion(d)->cmdAceptar));
            });
            QVERIFY(t.Pulsar(t.w.cmdAnular));
        } else {
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            t.w.mnuPopActivar->trigger();
        }
        QCOMPARE(otro.Veces(), 1);
        QCOMPARE(Estado(p, codigo).left(4), anular ? QString("IN|1") : QString("IN|0"));
        // Proves that the old row number now points elsewhere. Without this, a board that merely
        // kept its row number could pass.
        QVERIFY(Celda(g, "Codigo", fila) != codigo);
        // Clears what the first command left, so the checks below see only the messages and
        // windows of the second one. The yes is given afterwards for that second command; it also
        // means that a question wrongly asked would be answered and show up in the final
        // comparison.
        Pruebas::LimpiarGanchos();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        if (anular) {
            QCOMPARE(g->ActiveRow(), 0);
            // Having no active row is not enough: a row still drawn as selected would suggest to
            // the planner that a model is chosen.
            QVERIFY(g->selectionModel()->selectedIndexes().isEmpty());
            QCOMPARE(t.w.Gr_MaeCamPlan->MaxRows(), 0);
            QVERIFY(t.Pulsar(t.w.CB_modificar_modelo));
            QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Debe seleccionar un modelo"});
            QVERIFY(Plataforma::GanchoModal::Abiertas().isEmpty());
        } else {
            QCOMPARE(Celda(g, "Codigo", g->ActiveRow()), codigo);
            // The grid counts rows and columns from 1 while the Qt model behind it counts from 0,
            // hence the two subtractions: row 4, column 2 is index (3, 1).
            QVERIFY(g->selectionModel()->isSelected(g->model()->index(g->ActiveRow() - 1, g->ActiveCol() - 1)));
            // The first command left 4003 inactive, so the same item now activates it. Finding
            // "AC" in the table shows that the second command reached the same model.
            t.w.mnuPopActivar->trigger();
            QCOMPARE(p.Valor("SELECT Estado FROM Modelos WHERE Modelo = '" + codigo + "'"), QString("AC"));
        }
        QCOMPARE(p.Valor(estados), otros);
    }
};

ZOLM_PRUEBA(PruebaTableroModelos)
#include "tst_TableroModelos.moc"
