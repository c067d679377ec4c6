// The staff day states against a fresh demo database: the day cell's
// encoding, the state catalogue and its editor, the month calendar (a leap
// February, Sundays and holidays, Delete on a weekend, totals, search,
// consultation), the month's save in parts (a failing middle part applies
// nothing), the template list, the template editor's difference save and a
// template applied to a block of rows picked bottom-up.
#include <QCheckBox>
#include <QColorDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "AplicacionEnServidor.h"
#include "Pruebas.h"
#include "RechazoServidor.h"
#include "Usuario.h"
#include "SesionTripulacion.h"
#include "crew/states/EstadoPersonal.h"
#include "crew/states/frmDiagramaFrancos.h"
#include "crew/states/frmPersonalEstados.h"
#include "crew/states/frmPersonalEstadosABM.h"
#include "crew/states/frmPlantillasEstados.h"
#include "crew/states/frmPlantillasEstadosABM.h"
#include "crew/states/frmPlantillasEstadosAplicar.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/RelojSistema.h"
#include "platform/fpLongInteger.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "server/engine/Procedimientos.h"
#include "ui/CalendarioMeses.h"
#include "ui/ClsSeguridad.h"

// Each test opens its own Base, a session on the demo database, then builds windows against it and
// checks three things: what the grid shows, which messages appeared and what SQL reads back. The
// static helpers open a calendar, find rows and paint cells. The static switches and counters
// belong to the class, not to a test, so init() has to reset them before every test.
class PruebaEstadosPersonal : public QObject {
    Q_OBJECT

    struct Base : SesionTripulacionConPermisos {
        // A derived destructor's body runs before its base is destroyed, so the global pointer is
        // already null while the session is being torn down. Tests declare their Base before any
        // window: locals are destroyed in reverse order, so the windows close while the session is
        // still open.
        ~Base() { NEEDED1::Seguridad = nullptr; }
    };

    // Opens the calendar already searched for a month, without showing it. The company and the
    // consultation flag are set before Cargar(), the month and year before BuscarDiagrama(),
    // because each call works on what was set earlier. The caller owns the window and needs a live
    // Base. With mes = 3 the combo entry chosen is the one whose code is "3", not the third
    // position.
    static std::unique_ptr<frmDiagramaFrancos> Calendario(int mes, int anio, bool consulta = false)
    {
        auto d = std::make_unique<frmDiagramaFrancos>();
        d->Empresa = QStringLiteral("ZOL Zolm Bus");
        d->EsConsulta = consulta;
        d->Cargar();
        d->cmbMeses->setCurrentIndex(CuadroCombo::BuscarCodigo(d->cmbMeses, QString::number(mes)));
        d->fpAnio->SetValor(anio);
        d->BuscarDiagrama();
        return d;
    }

    // Finds the row of a state by its code in column 1. Row 0 holds the headings, so data rows
    // start at 1 and 0 can mean "not found". The comparison ignores surrounding spaces but not
    // case. Callers that go on to click or read the row first check that it is above 0.
    static int FilaEstado(const vaSpread* g, const QString& codigo)
    {
        for (int f = 1; f <= g->MaxRows(); ++f)
            if (g->GetText(1, f).trimmed() == codigo)
                return f;
        return 0;
    }

    // Same contract as FilaEstado, for a person's number in the calendar. The scan starts at
    // kFilaPersonal because the rows above it are not people: row 1 holds the weekday letters and
    // the typed search, row 2 the day numbers.
    static int FilaLegajo(const frmDiagramaFrancos& d, const QString& legajo)
    {
        for (int f = frmDiagramaFrancos::kFilaPersonal; f <= d.grdFrancos->MaxRows(); ++f)
            if (d.grdFrancos->GetText(frmDiagramaFrancos::kColLegajo, f).trimmed() == legajo)
                return f;
        return 0;
    }

    // Day 1 sits in kColDiaUno itself, hence the minus one: day 29 is kColDiaUno + 28, which is
    // the last column in the February 2028 test. The calendar parameter is unnamed because the
    // offset is the same for every month.
    static int Columna(const frmDiagramaFrancos&, int dia) { return frmDiagramaFrancos::kColDiaUno + dia - 1; }

    // The first day of the month that falls on that weekday (1 Monday .. 7 Sunday).
    static QDate Primer(int anio, int mes, int diaSemana)
    {
        // Walks forward from the 1st, at most six steps. March 2027 begins on a Monday, so
        // Primer(2027, 3, 6) gives the 6th and Primer(2027, 3, 7) the 7th. diaSemana must be
        // between 1 and 7, since no other value would ever end the loop.
        QDate d(anio, mes, 1);
        while (d.dayOfWeek() != diaSemana)
            d = d.addDays(1);
        return d;
    }

    // Paints a block of day cells with a state as a user does: the block, then the state.
    static void Pintar(frmDiagramaFrancos& d, int col, int fila, int col2, int fila2, const QString& estado)
    {
        // The selection is given as column, row, column, row, and may cover several people and
        // days. AplicarSeleccion takes a row of the state list rather than a code, so the state
        // must exist there: an unknown code would pass row 0.
        d.grdFrancos->SetSelection(col, fila, col2, fila2);
        d.AplicarSeleccion(FilaEstado(d.grdEstados, estado));
    }

    // Procedures replaced by ones that count their calls and run the script's
    // statements, or fail (or answer) as the switches ask.
    static inline QString s_legajoQueFalla, s_fechaQueFalla;
    // While true, the template header procedure answers with id 0 and does not run its script,
    // which lets a test see what the editor does when the header gets no usable id.
    static inline bool s_cabeceraSinId = false;
    // These count calls received, not rows written: a call that is made to fail is counted too.
    // s_altas counts the person and day calls of a month's save, s_aplicaciones the single call
    // that applies them, and the other two the template days written and deleted.
    static inline int s_altas = 0, s_aplicaciones = 0, s_itemsIns = 0, s_itemsDel = 0;
    static void Envolver(const QString& cabecera, int* contador, std::function<bool(Servidor::Contexto&)> antes = {})
    {
        // The name is the part of the header before the parenthesis, "Personal_Francos_Alta2" for
        // example. The script must be found before the new body is registered under that same
        // name, and its statements are copied so that the new body does not depend on this pointer
        // afterwards. A failed QVERIFY leaves only this helper, not the test that is about to run.
        const Servidor::Procedimiento* script = Servidor::BuscarProcedimiento(cabecera.section('(', 0, 0));
        QVERIFY(script);
        const std::vector<QString> sentencias = script->sentencias;
        // The body outlives this call, so it captures by value. The copied contador still points
        // to a valid int because the counters passed here are static members.
        Servidor::RegistrarProcedimiento(cabecera, [sentencias, contador, antes](Servidor::Contexto& c) {
            // Counting comes before the hook and the statements, so a call that fails is counted.
            // The new template test relies on this: its one failed item leaves s_itemsIns at 1.
            if (contador)
                ++*contador;
            // A hook that returns false has given the whole answer itself and the script is
            // skipped. The hooks that raise an error return true, so control still reaches the
            // loop below, which stops at the first statement that Ejecutar does not accept.
            if (antes && !antes(c))
                return;
            for (const QString& s : sentencias)
                if (!c.Ejecutar(s))
                    return;
        });
    }
    static void Interceptar()
    {
        // init() calls this before every test, but the registrations last for the whole run. A
        // second pass would look up names that are already wrapped and take the wrapper for the
        // script, so the work is done only once.
        static bool hecho = false;
        if (hecho)
            return;
        hecho = true;
        Envolver(QStringLiteral("Personal_Francos_Tmp_Alta(@Empresa, @Legajo, @Fecha, @Estado, @EmpresaLegajo)"), &s_altas,
                 [](Servidor::Contexto& c) {
                     // An empty switch turns the failure off. Otherwise only the calls for that
                     // one person fail, which lets a test place the error in the middle of a long
                     // save. The number is trimmed because the comparison is between texts.
                     if (!s_legajoQueFalla.isEmpty() && c.Variable("@Legajo").ATexto().trimmed() == s_legajoQueFalla)
                         c.Error(QStringLiteral("Falla de prueba"));
                     return true;
                 });
        // No hook here: the month is applied exactly as scripted, and the count tells whether a
        // save got as far as applying. A save refused on the client side leaves it at 0, a
        // completed one at 1.
        Envolver(QStringLiteral("Personal_Francos_Alta2(@Empresa, @Mes, @Anio, @Usuario)"), &s_aplicaciones);
        Envolver(QStringLiteral("Personal_Estados2_Plantillas_Items_Ins(@PlantillaId, @Fecha, @Estado)"), &s_itemsIns,
                 [](Servidor::Contexto& c) {
                     // The switch holds a date as yyyy-MM-dd and is compared as a prefix, so it
                     // matches whether or not the argument carries a time after the date.
                     if (!s_fechaQueFalla.isEmpty() && c.Variable("@Fecha").ATexto().startsWith(s_fechaQueFalla))
                         c.Error(QStringLiteral("Falla de prueba"));
                     return true;
                 });
        Envolver(QStringLiteral("Personal_Estados2_Plantillas_Items_Del(@PlantillaId, @Fecha)"), &s_itemsDel);
        // The header procedure has no counter, only a hook. With the switch off the hook returns
        // true and the script runs as usual, so templates are created and modified normally in the
        // other tests.
        Envolver(QStringLiteral("Personal_Estados2_Plantillas_ABM(@Operacion, @PlantillaId, @Empresa, @Codigo, "
                                "@Descripcion, @Usuario)"),
                 nullptr, [](Servidor::Contexto& c) {
                     if (!s_cabeceraSinId)
                         return true;
                     // Answers one row with error number 0 and id 0, so the call itself succeeds
                     // and only the id is unusable. Returning false afterwards keeps the script
                     // from inserting a header.
                     c.Ejecutar(QStringLiteral("SELECT 0 AS \"Error::int\", '' AS \"Mensaje::varchar(100)\", 0 AS \"id::int\""));
                     return false;
                 });
    }
    static void Contadores()
    {
        // Besides init(), the test of states over services calls this after each of its cases,
        // because it runs them all inside one test function. Clearing the switches as well as the
        // counters keeps a test that stopped halfway from leaving its failure on for the next one.
        s_altas = s_aplicaciones = s_itemsIns = s_itemsDel = 0;
        s_legajoQueFalla.clear();
        s_fechaQueFalla.clear();
        s_cabeceraSinId = false;
    }

private Q_SLOTS:
    void init()
    {
        // Qt Test runs init() before each test function and each data row. The wrappers must be in
        // place before a window makes its first call, and the counters then start from zero.
        Interceptar();
        Contadores();
    }

    // ---- the day cell

    // A state is its code written in its colour on its colour; the default
    // state an empty text on the colour of the kind of day.
    void laCeldaDiaIdaYVuelta()
    {
        vaSpread g;
        g.SetMaxCols(3);
        g.SetMaxRows(1);
        // The number packs red in the lowest byte: 255 + 192 * 256 + 192 * 65536 = 12632319, so
        // rosa is red 255, green 192, blue 192. The cell below gets it as both background and ink,
        // which hides the code from the eye while it stays readable through the cell's text.
        const QColor rosa = EstadosPersonal::ColorDeNumero(12632319);
        // Written in lower case on purpose: the check that follows expects "EN", so the cell
        // helpers normalise the case and other code can compare codes directly.
        CeldaDia::Escribir(&g, 1, 1, QStringLiteral("en"), rosa);
        QCOMPARE(CeldaDia::Estado(&g, 1, 1), QStringLiteral("EN"));
        QCOMPARE(g.Efectivo(1, 1).fondo, rosa);
        QCOMPARE(g.Efectivo(1, 1).tinta, rosa);
        // The last two arguments say whether the day is a holiday and whether it is a Sunday. The
        // three calls cover Sunday alone, both together, where the holiday colour wins, and
        // neither, which gives white. The first one also overwrites the "EN" cell, showing that
        // the old code is removed along with its colour.
        CeldaDia::EscribirPorDefecto(&g, 1, 1, false, true);
        QCOMPARE(CeldaDia::Estado(&g, 1, 1), QString());
        QCOMPARE(g.Efectivo(1, 1).fondo, EstadosPersonal::kColorDomingos);
        CeldaDia::EscribirPorDefecto(&g, 2, 1, true, true);
        QCOMPARE(g.Efectivo(2, 1).fondo, EstadosPersonal::kColorFeriados);
        CeldaDia::EscribirPorDefecto(&g, 3, 1, false, false);
        QCOMPARE(g.Efectivo(3, 1).fondo, QColor(255, 255, 255));
        QVERIFY(CeldaDia::Coincide(QStringLiteral(" fr "), QStringLiteral("FR")));
        QVERIFY(!CeldaDia::Coincide(QStringLiteral("FR"), QStringLiteral("EN")));
        // Red + 256 green + 65536 blue, both ways.
        QCOMPARE(EstadosPersonal::ColorDeNumero(255 + 128 * 256 + 64 * 65536), QColor(255, 128, 64));
        // Worked out, 255 + 32768 + 4194304 = 4227327. The three components differ, so a
        // conversion that swapped red and blue would not pass. The cast is needed because QCOMPARE
        // wants both sides of the same type and the number is a qint64.
        QCOMPARE(EstadosPersonal::NumeroDeColor(QColor(255, 128, 64)), qint64(255 + 128 * 256 + 64 * 65536));
    }

    // ---- the catalogue and its editor

    void elCatalogoMuestraLosColores()
    {
        Base c;
        frmPersonalEstados v;
        v.Cargar();
        const int fila = FilaEstado(v.grdEstados, QStringLiteral("FR"));
        QVERIFY(fila > 0);
        // The colour sample is the last column of the catalogue, and row 0 is read for its
        // heading. The check on the FR row relies on that position.
        QCOMPARE(v.grdEstados->GetText(v.grdEstados->MaxCols(), 0), QStringLiteral("Color"));
        QCOMPARE(v.grdEstados->Efectivo(v.grdEstados->MaxCols(), fila).fondo, QColor(200, 200, 255));
        QVERIFY(v.cmdAgregar->isEnabled());
        QVERIFY(v.cmdModificar->isEnabled());
        // Consulting at once opens the first state.
        QString consultado;
        // The script has to be registered before the click, because a modal dialog does not return
        // control until it closes; the lambda runs while it is open. Its captures are locals of
        // this test, alive for the whole click. A QVERIFY that fails inside leaves only the
        // lambda, so the code read is compared again outside.
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmPersonalEstadosABM"), [&](QWidget* w) {
            auto* e = qobject_cast<frmPersonalEstadosABM*>(w);
            consultado = e->txtCodigo->text();
            QVERIFY(!e->fraDatos->isEnabled());
            e->cmdVolver->click();
        });
        v.cmdConsultar->click();
        QCOMPARE(consultado, v.grdEstados->GetText(1, 1).trimmed());
        QVERIFY(!consultado.isEmpty());
    }

    // The state lists that show each state's colour (the catalogue, the
    // calendar's states, a template's states): the state the user clicks
    // keeps its colour in sight, framed by the selection.
    void elEstadoElegidoSeVeConSuColor_data()
    {
        QTest::addColumn<QString>("lista");
        QTest::newRow("catálogo") << "catalogo";
        QTest::newRow("calendario") << "calendario";
        QTest::newRow("plantilla") << "plantilla";
    }
    void elEstadoElegidoSeVeConSuColor()
    {
        QFETCH(QString, lista);
        Base c;
        // v owns the window through its base type while g points to a grid inside it. Each branch
        // takes g from the concrete type first and then moves the window into v, so the grid stays
        // alive until the test ends.
        std::unique_ptr<Ventana> v;
        vaSpread* g = nullptr;
        if (lista == QLatin1String("catalogo")) {
            auto w = std::make_unique<frmPersonalEstados>();
            w->Cargar();
            g = w->grdEstados;
            v = std::move(w);
        } else if (lista == QLatin1String("calendario")) {
            const QDate hoy = RelojSistema::Hoy();
            auto w = Calendario(hoy.month(), hoy.year());
            g = w->grdEstados;
            v = std::move(w);
        } else {
            auto w = std::make_unique<frmPlantillasEstadosABM>();
            // The template editor does not look its header up by id alone: the caller hands over
            // company, id, code and description, and all of them must be set before Cargar().
            // TipoOperacion 1 means modify; the other tests use 0 for a new record and 2 for
            // consulting.
            w->Empresa = QStringLiteral("ZOL");
            w->PlantillaID = 11;
            w->Codigo = QStringLiteral("FDS1");
            w->Descripcion = QStringLiteral("Francos sábado y domingo");
            w->TipoOperacion = 1;
            w->Cargar();
            g = w->grdEstados;
            v = std::move(w);
        }
        QVERIFY(Usuario::Mostrar(v.get()));
        const int fila = FilaEstado(g, QStringLiteral("FR"));
        // The row must not be the first one, since the first may already be the active row when
        // the window opens; the click would then move nothing and the test would not show what a
        // selection does to the colour.
        QVERIFY(fila > 1);
        QVERIFY(Usuario::ClicCelda(g, 1, fila));
        QCOMPARE(g->ActiveRow(), fila);
        int colColor = 0;
        // The colour column is found by its heading because its position differs between the three
        // lists. Hidden columns are skipped: a hidden one could carry the right colour without the
        // user seeing it.
        for (int col = 1; col <= g->MaxCols(); ++col)
            if (g->GetText(col, 0) == QLatin1String("Color") && !g->ColHidden(col))
                colColor = col;
        QVERIFY(colColor > 0);
        const QColor color = g->Efectivo(colColor, fila).fondo;
        // White is ruled out because it is also the plain background of a grid. If the state were
        // white, the pixel check below would pass even for a cell that nobody had painted.
        QVERIFY(color.isValid() && color != QColor(Qt::white));
        const QRect muestra = g->RectanguloCelda(colColor, fila);
        // Compares what is really drawn, not what the cell model says. The sample is the centre of
        // the cell, away from the selection frame on its edges; a selection that filled the cell
        // would change this pixel.
        QCOMPARE(g->grab(muestra).toImage().pixelColor(muestra.width() / 2, muestra.height() / 2), color);
    }

    // Cancelling the colour dialog keeps the colour; white is refused; the code goes trimmed.
    void elEditorDeEstados()
    {
        Base c;
        frmPersonalEstadosABM v;
        v.TipoOperacion = 0;
        v.Cargar();
        QVERIFY(Usuario::Mostrar(&v));
        // Each script answers one opening of the colour dialog, so a new one is registered before
        // each of the three presses. The dialog's current colour is set directly and then accepted
        // or rejected, as a user would do by choosing and pressing a button.
        Plataforma::GanchoModal::Guionar(QStringLiteral("CommonDialog1"), [](QWidget* w) {
            auto* d = qobject_cast<QColorDialog*>(w);
            d->setCurrentColor(QColor(10, 20, 30));
            d->accept();
        });
        QVERIFY(Usuario::Pulsar(v.cmdSeleccionarColor));
        // The colour is kept as a number: 10 + 20 * 256 + 30 * 65536 = 1971210. The cancelled
        // dialog and the refused white must both leave this same number, which is why it is
        // compared three times.
        QCOMPARE(v.ColorElegido, EstadosPersonal::NumeroDeColor(QColor(10, 20, 30)));
        Plataforma::GanchoModal::Guionar(QStringLiteral("CommonDialog1"), [](QWidget* w) {
            auto* d = qobject_cast<QColorDialog*>(w);
            d->setCurrentColor(QColor(200, 0, 0));
            // The dialog holds a different colour when it is rejected, so an editor that read the
            // current colour without looking at the dialog's result would be caught by the next
            // comparison.
            d->reject();
        });
        QVERIFY(Usuario::Pulsar(v.cmdSeleccionarColor));
        QCOMPARE(v.ColorElegido, EstadosPersonal::NumeroDeColor(QColor(10, 20, 30)));
        Plataforma::GanchoModal::Guionar(QStringLiteral("CommonDialog1"), [](QWidget* w) {
            auto* d = qobject_cast<QColorDialog*>(w);
            d->setCurrentColor(QColor(255, 255, 255));
            d->accept();
        });
        QVERIFY(Usuario::Pulsar(v.cmdSeleccionarColor));
        QCOMPARE(v.ColorElegido, EstadosPersonal::NumeroDeColor(QColor(10, 20, 30)));
        QVERIFY(Pruebas::TextosMostrados().join('\n').contains(QStringLiteral("El color blanco está designado")));

        QVERIFY(Usuario::Mostrar(&v));
        QVERIFY(Usuario::EscribirSobre(v.txtCodigo, QStringLiteral("X")));
        QVERIFY(Usuario::EscribirSobre(v.txtDescripcion, QStringLiteral("Guardia pasiva")));
        QVERIFY(Usuario::Pulsar(v.cmdAceptar));
        QVERIFY(Pruebas::TextosMostrados().contains(QStringLiteral("El código debe tener 2 caracteres")));
        // The pattern X% rather than equality also finds a code that had been stored padded or
        // lengthened, so 0 means that nothing beginning with X was written.
        QCOMPARE(c.Cuenta(QStringLiteral("SELECT count(*) FROM PersonalEstados WHERE Estado LIKE 'X%'")), 0);
        // Two letters with a space on each side. The length rule of two characters must therefore
        // be applied after trimming, and the row read back as GP shows that the code is also put
        // in upper case.
        QVERIFY(Usuario::EscribirSobre(v.txtCodigo, QStringLiteral(" gp ")));
        QVERIFY(Usuario::Pulsar(v.cmdAceptar));
        QCOMPARE(c.Valor(QStringLiteral("SELECT Estado || '|' || Descripcion || '|' || Color FROM PersonalEstados "
                                        "WHERE Estado = 'GP'")),
                 QStringLiteral("GP|Guardia pasiva|%1").arg(EstadosPersonal::NumeroDeColor(QColor(10, 20, 30))));
    }

    // The last default state cannot stop being one; consulting shows only.
    void elEditorModificaYConsulta()
    {
        Base c;
        {
            // The inner block destroys this editor before the consulting one is opened. TR is the
            // default state in the demo data: its code cannot be edited, and while the box is
            // ticked there is no colour to choose.
            frmPersonalEstadosABM v;
            v.TipoOperacion = 1;
            v.Codigo = QStringLiteral("TR");
            v.Cargar();
            QVERIFY(Usuario::Mostrar(&v));
            QCOMPARE(v.txtDescripcion->text(), QStringLiteral("Trabajo"));
            QVERIFY(!v.txtCodigo->isEnabled());
            QVERIFY(v.chkPorDefecto->isChecked());
            QVERIFY(!v.cmdSeleccionarColor->isEnabled());
            QVERIFY(Usuario::Pulsar(v.chkPorDefecto));
            // Unticking the box leaves the state without a colour, held as 0, and makes the colour
            // button usable. The test then picks a colour so that its absence cannot be what stops
            // the save: the refusal has to come from the rule about default states.
            QCOMPARE(v.ColorElegido, 0);
            Plataforma::GanchoModal::Guionar(QStringLiteral("CommonDialog1"), [](QWidget* w) {
                auto* d = qobject_cast<QColorDialog*>(w);
                d->setCurrentColor(QColor(1, 2, 3));
                d->accept();
            });
            QVERIFY(Usuario::Pulsar(v.cmdSeleccionarColor));
            QVERIFY(Usuario::Pulsar(v.cmdAceptar));
            QCOMPARE(c.Cuenta(QStringLiteral("SELECT count(*) FROM PersonalEstados WHERE PorDefecto = 1 AND Estado = 'TR'")), 1);
            QVERIFY(Pruebas::TextosMostrados().join('\n').contains(QStringLiteral("Debe haber al menos un estado no anulado")));
        }
        frmPersonalEstadosABM v;
        v.TipoOperacion = 2;
        v.Codigo = QStringLiteral("VA");
        v.Cargar();
        QVERIFY(!v.fraDatos->isEnabled());
        // isHidden() is used because this window is never shown: isVisible() would be false for
        // every button here, while isHidden() is true only for one that was hidden explicitly.
        QVERIFY(v.cmdAceptar->isHidden());
        QCOMPARE(v.txtDescripcion->text(), QStringLiteral("Vacaciones"));
    }

    // A state the server refuses to change: its message alone, the editor
    // open with what was typed, the state as it was.
    void elEditorDeEstadosRechazado()
    {
        Base c;
        frmPersonalEstadosABM v;
        v.TipoOperacion = 1;
        v.Codigo = QStringLiteral("VA");
        v.Cargar();
        QVERIFY(Usuario::Mostrar(&v));
        QVERIFY(Usuario::EscribirSobre(v.txtDescripcion, QStringLiteral("Vacaciones anuales")));
        // Leaves the description field before the save, so the typed text has already gone through
        // whatever the field does on losing focus.
        QVERIFY(Usuario::Tab());
        // The refusal lasts as long as r lives and is created only now, after Cargar(), so the
        // record was loaded normally. The messages recorded so far are cleared next, which lets
        // the test compare the full list with a single expected text: a second message from the
        // window would make the lists differ.
        RechazoServidor r(QStringLiteral("Personal_Estados2_ABM2"), QStringLiteral("Otro usuario modificó el estado"));
        Pruebas::LimpiarGanchos();
        QVERIFY(Usuario::Pulsar(v.cmdAceptar));
        QCOMPARE(r.Rechazadas(), 1);
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{QStringLiteral("Otro usuario modificó el estado")});
        QVERIFY(v.isVisible());
        QCOMPARE(v.txtDescripcion->text(), QStringLiteral("Vacaciones anuales"));
        QCOMPARE(c.Valor(QStringLiteral("SELECT Descripcion FROM PersonalEstados WHERE Estado = 'VA'")), QStringLiteral("Vacaciones"));
    }

    // ---- the month calendar

    void unFebreroBisiesto()
    {
        Base c;
        auto d = Calendario(2, 2028);
        QCOMPARE(d->MesBuscado(), 2);
        // Column count depends on the month: 29 days occupy kColDiaUno to kColDiaUno + 28. The
        // last column is then checked in three ways: its date, its number in row 2 and its weekday
        // letter in row 1. 29 February 2028 is a Tuesday, hence the M.
        QCOMPARE(d->grdFrancos->MaxCols(), frmDiagramaFrancos::kColDiaUno + 28);
        QCOMPARE(d->FechaDeColumna(d->grdFrancos->MaxCols()), QDate(2028, 2, 29));
        QCOMPARE(d->grdFrancos->GetText(d->grdFrancos->MaxCols(), 2), QStringLiteral("29"));
        QCOMPARE(d->grdFrancos->GetText(d->grdFrancos->MaxCols(), 1), QStringLiteral("M"));
        QVERIFY(d->grdFrancos->MaxRows() > frmDiagramaFrancos::kFilaPersonal);
        // 2028-02-06 is a Sunday.
        QVERIFY(d->EsDomingo(Columna(*d, 6)));
        QCOMPARE(d->grdFrancos->GetText(Columna(*d, 6), 1), QStringLiteral("D"));
    }

    // A Sunday that is a holiday shows as a holiday; a holiday of another
    // month on the same day number marks nothing.
    void unDomingoFeriado()
    {
        Base c;
        const QDate domingo = Primer(2027, 3, 7);
        // The holiday must be in the table before the calendar is opened, because it is read when
        // the month is searched. OR REPLACE keeps the insert valid even if the demo data already
        // has a holiday on that date. In March 2027 the first Sunday is the 7th.
        c.Sql(QStringLiteral("INSERT OR REPLACE INTO Feriados (Fecha, Descripcion) VALUES ('%1', 'Prueba')")
                  .arg(domingo.toString(Qt::ISODate)));
        auto d = Calendario(3, 2027);
        const int col = Columna(*d, domingo.day());
        QVERIFY(d->EsFeriado(col));
        QVERIFY(!d->EsDomingo(col));
        QCOMPARE(d->grdFrancos->GetText(col, 1), QStringLiteral("D"));
        const int fila = frmDiagramaFrancos::kFilaPersonal;
        // The background only shows the kind of day when the cell has no state; a stored state
        // paints its own colour over it. The colour is therefore checked only if this person has
        // none that day.
        if (CeldaDia::Estado(d->grdFrancos, col, fila).isEmpty())
            QCOMPARE(d->grdFrancos->Efectivo(col, fila).fondo, d->m_lColorFeriados);
        // The next Sunday stays a Sunday.
        QVERIFY(d->EsDomingo(col + 7));
        QVERIFY(!d->EsFeriado(col + 7));
        // The 5th of April is not the 5th of March.
        const int quinto = Columna(*d, 5);
        // The state before the call is kept instead of assuming false, so the check holds whether
        // or not 5 March is itself a holiday. What matters is that marking 5 April while March is
        // shown changes nothing, although both dates would fall on the same column.
        const bool antes = d->EsFeriado(quinto);
        d->MarcarFeriado(QDate(2027, 4, 5));
        QCOMPARE(d->EsFeriado(quinto), antes);
    }

    // Delete on a Saturday and Sunday block gives them the default state,
    // each on its own day's colour; the calendar goes into editing.
    void suprimirEnUnFinDeSemana()
    {
        Base c;
        auto d = Calendario(3, 2027);
        const QDate sabado = Primer(2027, 3, 6);
        // In March 2027 the first Saturday is the 6th, so col is the 6th and col + 1 is Sunday the
        // 7th. The block covers two days of four people. It is painted with VA first, since Delete
        // on cells that are already empty would prove nothing.
        const int col = Columna(*d, sabado.day());
        const int f1 = frmDiagramaFrancos::kFilaPersonal, f2 = f1 + 3;
        Pintar(*d, col, f1, col + 1, f2, QStringLiteral("VA"));
        QCOMPARE(CeldaDia::Estado(d->grdFrancos, col + 1, f2), QStringLiteral("VA"));
        QVERIFY(d->cmdAceptar->isEnabled());
        QVERIFY(!d->cmdBuscar->isEnabled());
        d->grdFrancos->SetSelection(col, f1, col + 1, f2);
        // The key travels as a pointer so that the handler can change it. 46 is the Delete key,
        // and the 0 expected afterwards means that the calendar consumed it and the grid must not
        // act on it as well.
        int tecla = 46;
        Q_EMIT d->grdFrancos->KeyDown(&tecla, 0);
        QCOMPARE(tecla, 0);
        for (int f = f1; f <= f2; ++f) {
            QCOMPARE(CeldaDia::Estado(d->grdFrancos, col, f), QString());
            QCOMPARE(CeldaDia::Estado(d->grdFrancos, col + 1, f), QString());
            QCOMPARE(d->grdFrancos->Efectivo(col, f).fondo, QColor(255, 255, 255));
            QCOMPARE(d->grdFrancos->Efectivo(col + 1, f).fondo, d->m_lColorDomingos);
        }
        // Leaving with the changes asks; No keeps the window.
        d->show();
        // 7 is the answer No and 6 is Yes. close() returns false when the window rejects the close
        // event, so a refused exit can be told from an accepted one. The window is shown first
        // because isVisible() could not be true otherwise.
        Plataforma::GanchoMensajes::Responder(7);
        QVERIFY(!d->close());
        QVERIFY(d->isVisible());
        Plataforma::GanchoMensajes::Responder(6);
        QVERIFY(d->close());
    }

    // The totals follow the column: drivers and auxiliaries in each state that day.
    void losTotales()
    {
        Base c;
        auto d = Calendario(3, 2027);
        vaSpread* g = d->grdFrancos;
        const int col = Columna(*d, 12);
        // Paints five people, but their mix of drivers and auxiliaries is not known here. The
        // expected totals are therefore counted again from the grid below instead of being written
        // as constants.
        Pintar(*d, col, frmDiagramaFrancos::kFilaPersonal, col, frmDiagramaFrancos::kFilaPersonal + 4,
               QStringLiteral("EN"));
        d->CalcularTotales(col);
        // The state list ends with two total columns, drivers first and auxiliaries next to them,
        // and their headings carry the day. A state's counts are in the same row as its code.
        const int colTotal = d->grdEstados->MaxCols() - 1;
        QCOMPARE(d->grdEstados->GetText(colTotal, 0), QStringLiteral("Total CO día 12"));
        QCOMPARE(d->grdEstados->GetText(colTotal + 1, 0), QStringLiteral("Total AZ dia 12"));
        int choferes = 0, auxiliares = 0, porDefecto = 0;
        for (int f = frmDiagramaFrancos::kFilaPersonal; f <= g->MaxRows(); ++f) {
            const bool auxiliar = g->GetText(frmDiagramaFrancos::kColAuxiliar, f).trimmed() == QLatin1String("S");
            const QString estado = CeldaDia::Estado(g, col, f);
            if (estado == QLatin1String("EN"))
                ++(auxiliar ? auxiliares : choferes);
            // A cell without a code counts as the default state. Only drivers are added up here
            // because only their total in the default row is compared at the end.
            if (estado.isEmpty() && !auxiliar)
                ++porDefecto;
        }
        // At least five, not exactly five: others may already have had EN stored on that day.
        QVERIFY(choferes + auxiliares >= 5);
        const int fila = FilaEstado(d->grdEstados, QStringLiteral("EN"));
        QCOMPARE(d->grdEstados->GetText(colTotal, fila), QString::number(choferes));
        QCOMPARE(d->grdEstados->GetText(colTotal + 1, fila), QString::number(auxiliares));
        QCOMPARE(d->grdEstados->GetText(colTotal, d->ObtenerFilaPorDefecto()), QString::number(porDefecto));
    }

    // The search takes every printable character, accents and ñ among them.
    void laBusquedaTomaAcentos()
    {
        Base c;
        auto d = Calendario(3, 2027);
        const int destino = FilaLegajo(*d, QStringLiteral("1073"));
        QVERIFY(destino > 0);
        QVERIFY(d->grdFrancos->GetText(frmDiagramaFrancos::kColNombre, destino).startsWith(QStringLiteral("Núñez")));
        // Each key goes through the KeyPress signal as its Unicode value, 250 for ú and 241 for ñ.
        // A filter limited to plain ASCII would drop both, the search text would stop at N and the
        // row reached could be another person's.
        for (const QChar ch : QStringLiteral("Núñ")) {
            int tecla = ch.unicode();
            Q_EMIT d->grdFrancos->KeyPress(&tecla);
        }
        QCOMPARE(d->BusquedaPersonal, QStringLiteral("Núñ"));
        QCOMPARE(d->grdFrancos->GetText(frmDiagramaFrancos::kColNombre, 1), QStringLiteral("Núñ"));
        QCOMPARE(d->grdFrancos->ActiveRow(), destino);
        // 8 is Backspace. It removes just the last character of the search instead of starting it
        // over.
        int retroceso = 8;
        Q_EMIT d->grdFrancos->KeyPress(&retroceso);
        QCOMPARE(d->BusquedaPersonal, QStringLiteral("Nú"));
    }

    // Consultation shows the month and changes nothing, the compensatory days included.
    void laConsultaSoloMuestra()
    {
        Base c;
        auto d = Calendario(3, 2027, true);
        QCOMPARE(d->windowTitle(), QStringLiteral("Diagrama de Estados de Personal"));
        QVERIFY(!d->cmdPlantillasEstados->isEnabled());
        const int col = Columna(*d, 3), fila = frmDiagramaFrancos::kFilaPersonal;
        const QString antes = CeldaDia::Estado(d->grdFrancos, col, fila);
        // The state painted must differ from what the cell holds, otherwise an accepted change
        // would look the same as a rejected one. If the cell already has VA the test paints EN, in
        // any other case VA.
        Pintar(*d, col, fila, col, fila, antes == QLatin1String("VA") ? QStringLiteral("EN") : QStringLiteral("VA"));
        QCOMPARE(CeldaDia::Estado(d->grdFrancos, col, fila), antes);
        QVERIFY(d->grdFrancos->Efectivo(frmDiagramaFrancos::kColFrancos, fila).bloqueada);
        QVERIFY(!d->cmdAceptar->isEnabled());
        // In consultation the save must refuse by itself and not depend on the button being
        // disabled. The counter confirms that no call to apply the month reached the server.
        QVERIFY(!d->GrabarDiagrama());
        QCOMPARE(s_aplicaciones, 0);
    }

    // ---- the month's save

    // Two drivers painted and a compensatory count typed reach the database;
    // the month is shown again as saved.
    void grabarElMes()
    {
        Base c;
        const QDate hoy = RelojSistema::Hoy();
        const int mes = hoy.month(), anio = hoy.year();
        // Neither driver works a service this month: a state over one asks first.
        for (const char* rol : {"Chofer1", "Chofer2", "Azafata"})
            c.Sql(QStringLiteral("UPDATE Servicios SET %1 = NULL WHERE %1 IN (1073, 1075)").arg(QLatin1String(rol)));
        // Staff are also assigned to legs of a service in this table, so the three seat columns of
        // Servicios are not enough. All of this happens before the calendar is opened. With both
        // sources cleared, the save below can be expected to go through with no answer prepared.
        c.Sql(QStringLiteral("DELETE FROM ServiciosTramosPersonal WHERE Legajo IN (1073, 1075)"));
        auto d = Calendario(mes, anio);
        const int f1 = FilaLegajo(*d, QStringLiteral("1073")), f2 = FilaLegajo(*d, QStringLiteral("1075"));
        QVERIFY(f1 > 0 && f2 > 0);
        // Three kinds of change go into one save: a run of days for one person, a single day and a
        // day in the default state for another, and a compensatory count typed in its own column.
        // One call must apply them all, as s_aplicaciones shows.
        Pintar(*d, Columna(*d, 1), f1, Columna(*d, 3), f1, QStringLiteral("VA"));
        Pintar(*d, Columna(*d, 2), f2, Columna(*d, 2), f2, QStringLiteral("EN"));
        Pintar(*d, Columna(*d, 4), f2, Columna(*d, 4), f2, QStringLiteral("TR"));
        d->grdFrancos->SetText(frmDiagramaFrancos::kColFrancos, f2, QStringLiteral("2"));
        QVERIFY(d->GrabarDiagrama());
        QVERIFY(!d->cmdAceptar->isEnabled());
        QVERIFY(d->cmdBuscar->isEnabled());
        QCOMPARE(s_aplicaciones, 1);
        const QString desde = QDate(anio, mes, 1).toString(Qt::ISODate);
        // The inner query sorts by date before group_concat joins the rows, so the expected text
        // has a fixed order. substr(Fecha, 9, 2) is the day: 2027-03-01 with VA becomes 01VA.
        QCOMPARE(c.Valor(QStringLiteral("SELECT group_concat(substr(Fecha, 9, 2) || Estado, ',') FROM (SELECT * FROM "
                                        "PersonalEstadosDias WHERE Legajo = 1073 AND Fecha >= '%1' AND Fecha < "
                                        "date('%1', '+1 month') AND substr(Fecha, 9, 2) <= '03' ORDER BY Fecha)")
                             .arg(desde)),
                 QStringLiteral("01VA,02VA,03VA"));
        QCOMPARE(c.Valor(QStringLiteral("SELECT Estado FROM PersonalEstadosDias WHERE Legajo = 1075 AND Fecha = '%1'")
                             .arg(QDate(anio, mes, 2).toString(Qt::ISODate))),
                 QStringLiteral("EN"));
        // TR is the default state, and a default day is stored as no row at all. That is why the
        // check counts rows instead of reading a state, and why an empty cell and a painted TR
        // mean the same when the month is read again.
        QCOMPARE(c.Cuenta(QStringLiteral("SELECT count(*) FROM PersonalEstadosDias WHERE Legajo = 1075 AND Fecha = '%1'")
                              .arg(QDate(anio, mes, 4).toString(Qt::ISODate))),
                 0);
        QCOMPARE(c.Valor(QStringLiteral("SELECT Francos FROM PersonalFrancosCompensatorios WHERE Legajo = 1075 AND "
                                        "Anio = %1 AND Mes = %2")
                             .arg(anio)
                             .arg(mes)),
                 QStringLiteral("2"));
        // Searched again, the month is as saved.
        auto otra = Calendario(mes, anio);
        QCOMPARE(CeldaDia::Estado(otra->grdFrancos, Columna(*otra, 2), FilaLegajo(*otra, QStringLiteral("1073"))),
                 QStringLiteral("VA"));
        QCOMPARE(otra->grdFrancos->GetText(frmDiagramaFrancos::kColFrancos, FilaLegajo(*otra, QStringLiteral("1075"))),
                 QStringLiteral("2"));
    }

    // A month's first and last days painted in the shown calendar (the month
    // chosen and the year typed) are saved on those dates: nothing on the
    // day before the month or after it, whether it has 31, 30, 29 or 28 days.
    void losExtremosDelMes_data()
    {
        QTest::addColumn<int>("dias");   // the length of the first month ahead that has it
        QTest::newRow("31 días") << 31;
        QTest::newRow("30 días") << 30;
        QTest::newRow("febrero") << 0;
    }
    void losExtremosDelMes()
    {
        QFETCH(int, dias);
        Base c;
        QDate mes = RelojSistema::Hoy().addMonths(2);
        // Moves to the 1st so that adding months only changes the month: from the 31st, addMonths
        // would be cut to the last day of a shorter month.
        mes = QDate(mes.year(), mes.month(), 1);
        // dias gives the length wanted, and 0 means February whatever its length, so the case
        // holds in leap years too. Months of 30 and of 31 days come round several times a year and
        // February once, so the loop always ends.
        while (dias ? mes.daysInMonth() != dias : mes.month() != 2)
            mes = mes.addMonths(1);
        for (const char* rol : {"Chofer1", "Chofer2", "Azafata"})
            c.Sql(QStringLiteral("UPDATE Servicios SET %1 = NULL WHERE %1 = 1073").arg(QLatin1String(rol)));
        c.Sql(QStringLiteral("DELETE FROM ServiciosTramosPersonal WHERE Legajo = 1073; DELETE FROM PersonalEstadosDias WHERE Legajo = 1073"));
        // The window is driven through clicks and typing instead of the Calendario helper, because
        // the point is the whole path from the month chosen on screen to the dates stored. The
        // states of 1073 were deleted above, so each row found at the end comes from this save.
        frmDiagramaFrancos d;
        d.Empresa = QStringLiteral("ZOL Zolm Bus");
        d.Cargar();
        QVERIFY(Usuario::Mostrar(&d));
        const int indice = CuadroCombo::BuscarCodigo(d.cmbMeses, QString::number(mes.month()));
        QVERIFY(indice >= 0);
        QVERIFY(Usuario::Elegir(d.cmbMeses, d.cmbMeses->itemText(indice)));
        QVERIFY(Usuario::Tab());
        QVERIFY(Usuario::EscribirSobre(d.fpAnio, QString::number(mes.year())));
        QVERIFY(Usuario::Tab());
        QVERIFY(Usuario::Pulsar(d.cmdBuscar));
        QCOMPARE(d.FechaDeColumna(d.grdFrancos->MaxCols()), QDate(mes.year(), mes.month(), mes.daysInMonth()));
        const int fila = FilaLegajo(d, QStringLiteral("1073"));
        QVERIFY(fila > 0);
        // For each end of the month the user picks the cell, then the state, then applies. After
        // the first round the calendar is already being edited, so the second also shows that
        // another change can be added before saving.
        for (int dia : {1, mes.daysInMonth()}) {
            QVERIFY(Usuario::ClicCelda(d.grdFrancos, Columna(d, dia), fila));
            QVERIFY(Usuario::ClicCelda(d.grdEstados, 1, FilaEstado(d.grdEstados, QStringLiteral("VA"))));
            QVERIFY(Usuario::Pulsar(d.cmdAplicar));
        }
        QVERIFY(Usuario::Pulsar(d.cmdAceptar));
        // The accept button going disabled is the sign that the save finished. On failure the test
        // prints the messages shown, which normally tell why.
        QVERIFY2(!d.cmdAceptar->isEnabled(), qPrintable(Pruebas::TextosMostrados().join('|')));
        // The range goes one day past each end of the month. For April it runs from 31 March up
        // to, but not including, 2 May. A save shifted by one day in either direction would thus
        // appear in the result instead of falling outside the query.
        QCOMPARE(c.Valor(QStringLiteral("SELECT group_concat(Fecha || Estado, ',') FROM (SELECT substr(Fecha, 1, 10) AS Fecha, "
                                        "Estado FROM PersonalEstadosDias WHERE Legajo = 1073 AND Fecha >= '%1' AND Fecha < "
                                        "'%2' ORDER BY Fecha)")
                             .arg(mes.addDays(-1).toString(Qt::ISODate), mes.addMonths(1).addDays(1).toString(Qt::ISODate))),
                 mes.toString(Qt::ISODate) + "VA," + QDate(mes.year(), mes.month(), mes.daysInMonth()).toString(Qt::ISODate) + "VA");
    }

    // A whole company's month goes in several parts; when a middle part fails,
    // nothing is applied, the calendar stays editing and says so.
    void unaParteQueFallaNoAplicaNada()
    {
        Base c;
        const QDate hoy = RelojSistema::Hoy();
        auto d = Calendario(hoy.month(), hoy.year());
        vaSpread* g = d->grdFrancos;
        // Both ends count, hence the plus one. filas * dias is the number of cells, and with every
        // cell painted it is also the number of person and day calls that the save makes.
        const int filas = g->MaxRows() - frmDiagramaFrancos::kFilaPersonal + 1;
        const int dias = g->MaxCols() - frmDiagramaFrancos::kColDiaUno + 1;
        // Five arguments a call: more than three parts of 2,000.
        QVERIFY2(filas * dias * 5 > 3 * 2000, qPrintable(QString::number(filas * dias)));
        // A text with the number of rows and all their contents, taken before the save. Comparing
        // it afterwards detects rows added, removed or changed, not just a different count.
        const QString antes = c.Valor(QStringLiteral("SELECT count(*) || '/' || group_concat(Legajo || Fecha || Estado) "
                                                     "FROM PersonalEstadosDias"));
        Pintar(*d, frmDiagramaFrancos::kColDiaUno, frmDiagramaFrancos::kFilaPersonal, g->MaxCols(), g->MaxRows(),
               QStringLiteral("FR"));
        // Takes the person halfway down the grid, so the failure comes after at least one part has
        // been sent and before the last one. All of that person's calls fail, not only one day.
        const int medio = frmDiagramaFrancos::kFilaPersonal + filas / 2;
        s_legajoQueFalla = g->GetText(frmDiagramaFrancos::kColLegajo, medio).trimmed();
        Pruebas::LimpiarGanchos();
        QVERIFY(!d->GrabarDiagrama());
        QCOMPARE(s_aplicaciones, 0);
        // The parts after the failing one were not sent.
        QVERIFY(s_altas < filas * dias);
        // More than 400 calls means that a full part had already been delivered when the error
        // came. Together with the apply counter at 0, this shows that delivering days stores
        // nothing until the single final call.
        QVERIFY(s_altas > 2000 / 5);
        QCOMPARE(c.Valor(QStringLiteral("SELECT count(*) || '/' || group_concat(Legajo || Fecha || Estado) FROM "
                                        "PersonalEstadosDias")),
                 antes);
        QVERIFY(Pruebas::TextosMostrados().contains(QStringLiteral("Los estados del mes no fueron grabados.")));
        QVERIFY(d->cmdAceptar->isEnabled());
        QCOMPARE(CeldaDia::Estado(g, g->MaxCols(), g->MaxRows()), QStringLiteral("FR"));
        // Once the failure is gone the same month saves whole.
        s_legajoQueFalla.clear();
        s_altas = 0;
        // A whole month of days off meets the services the drivers work: asked, the user agrees.
        Pruebas::LimpiarGanchos();
        // The answer is prepared before the save, because the question is asked inside
        // GrabarDiagrama(). Left unanswered, that question would stop the save, as the test of
        // states over a service shows.
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(d->GrabarDiagrama());
        QCOMPARE(Pruebas::TextosMostrados().size(), 1);
        QVERIFY(Pruebas::TextosMostrados().first().contains(QStringLiteral("servicios asignados")));
        // The whole month is sent again from the first cell, not only what was pending after the
        // failure. The table is then checked to hold one FR row for each cell.
        QCOMPARE(s_altas, filas * dias);
        QCOMPARE(s_aplicaciones, 1);
        QCOMPARE(c.Cuenta(QStringLiteral("SELECT count(*) FROM PersonalEstadosDias WHERE Estado = 'FR' AND Fecha >= '%1' "
                                         "AND Fecha < date('%1', '+1 month') AND Legajo IN (SELECT Legajo FROM "
                                         "PersonalCalendario WHERE Empresa = 'ZOL')")
                              .arg(QDate(hoy.year(), hoy.month(), 1).toString(Qt::ISODate))),
                 filas * dias);
    }

    // A driver of ZOL alone with one service of this month, moved to the
    // hours asked, with no state stored this month: answers "ServicioId|Legajo".
    static QString ConductorConUnServicio(SesionTripulacion& c, const QDateTime& sale, const QDateTime& llega,
                                          const QString& estadoServicio = QStringLiteral("AC"))
    {
        // Takes the earliest service of the current month that is not in state SE, whose first
        // driver belongs to ZOL and which has no staff assigned by leg. The answer joins service
        // and driver with a bar, such as "120|1073", so that one query returns both.
        const QString par = c.Valor(QStringLiteral(
            "SELECT s.ServicioId || '|' || s.Chofer1 FROM Servicios s JOIN PersonalCalendario pc ON pc.Legajo = s.Chofer1 "
            "AND pc.Empresa = 'ZOL' WHERE s.Estado <> 'SE' AND NOT EXISTS (SELECT 1 FROM ServiciosTramosPersonal t "
            "WHERE t.ServicioId = s.ServicioId) AND s.Fecha >= date(getdate(), 'start of month') AND s.Fecha < "
            "date(getdate(), 'start of month', '+1 month') ORDER BY s.Fecha LIMIT 1"));
        const QString id = par.section('|', 0, 0), legajo = par.section('|', 1, 1);
        // Without a suitable service the answer is empty and nothing is changed. The caller checks
        // for that before it goes on.
        if (id.isEmpty() || legajo.isEmpty())
            return {};
        // Removes the driver from every other service, so that only the chosen one can raise the
        // question. The exception by id is needed just for the first seat, the one through which
        // the service was chosen; the other two seats are cleared without exception.
        c.Sql(QStringLiteral("UPDATE Servicios SET Chofer1 = NULL WHERE Chofer1 = %1 AND ServicioId <> %2").arg(legajo, id));
        c.Sql(QStringLiteral("UPDATE Servicios SET Chofer2 = NULL WHERE Chofer2 = %1").arg(legajo));
        c.Sql(QStringLiteral("UPDATE Servicios SET Azafata = NULL WHERE Azafata = %1").arg(legajo));
        c.Sql(QStringLiteral("DELETE FROM ServiciosTramosPersonal WHERE Legajo = %1").arg(legajo));
        c.Sql(QStringLiteral("DELETE FROM PersonalEstadosDias WHERE Legajo = %1").arg(legajo));
        const QString formato = QStringLiteral("yyyy-MM-dd HH:mm:ss");
        c.Sql(QStringLiteral("UPDATE Servicios SET Fecha = '%1', Llegada = '%2', Estado = '%3' WHERE ServicioId = %4")
                  .arg(sale.toString(formato), llega.toString(formato), estadoServicio, id));
        return par;
    }

    // A state painted on a day a driver works a service is saved only once
    // the calendar has named the service and the user agreed; the day is
    // the staff diagram's (a service reaches it when it leaves before the
    // day ends and arrives at or after its first minute). Answered No,
    // nothing is stored and the month stays painted and editing.
    void unEstadoSobreUnServicioAsignado()
    {
        const QDate hoy = RelojSistema::Hoy();
        // The 15th exists in every month, and its neighbours, the 14th and the 16th, are in the
        // same month. Services that leave the day before or arrive the day after therefore stay
        // within the month shown.
        const QDate dia(hoy.year(), hoy.month(), 15);
        // Builds a moment relative to the day under test: h(-1, 18, 0) is the 14th at 18:00 and
        // h(1, 6, 0) the 16th at 06:00.
        const auto h = [&](int dias, int hora, int minuto) { return QDateTime(dia.addDays(dias), QTime(hora, minuto)); };
        struct Caso {
            const char* nombre;
            QDateTime sale, llega;
            const char* estadoServicio;  // of the service
            const char* grabado;         // the day's state stored before ("" none)
            const char* pintado;         // the state painted on the day
            bool pregunta;
        };
        // The rows walk round the edges of the day. Arriving on the 15th at 00:00 touches it, on
        // the 14th at 23:59 does not; leaving on the 15th at 23:59 touches it, on the 16th at
        // 00:00 does not. The last four show that a suspended service, the default state and a
        // state already stored raise no question, while replacing a stored state does.
        const Caso casos[] = {
            {"sale y llega en el día", h(0, 8, 0), h(0, 14, 0), "AC", "", "FR", true},
            {"llega a la medianoche del día", h(-1, 18, 0), h(0, 0, 0), "AC", "", "FR", true},
            {"llega un minuto antes del día", h(-1, 18, 0), h(-1, 23, 59), "AC", "", "FR", false},
            {"sale en su último minuto", h(0, 23, 59), h(1, 6, 0), "AC", "", "VA", true},
            {"sale a la medianoche siguiente", h(1, 0, 0), h(1, 6, 0), "AC", "", "VA", false},
            {"cruza el día entero", h(-1, 20, 0), h(1, 4, 0), "AC", "", "EN", true},
            {"sale y llega a la misma hora", h(0, 10, 0), h(0, 10, 0), "AC", "", "FR", true},
            {"un servicio suspendido", h(0, 8, 0), h(0, 14, 0), "SE", "", "FR", false},
            {"el estado por defecto", h(0, 8, 0), h(0, 14, 0), "AC", "", "TR", false},
            {"el mismo estado ya grabado", h(0, 8, 0), h(0, 14, 0), "AC", "FR", "FR", false},
            {"otro estado sobre el grabado", h(0, 8, 0), h(0, 14, 0), "AC", "VA", "FR", true},
        };
        for (const Caso& caso : casos) {
            // A new session for each case: the previous one has moved services and stored states,
            // and these must not reach the next.
            Base c;
            const QString par = ConductorConUnServicio(c, caso.sale, caso.llega, QString::fromLatin1(caso.estadoServicio));
            QVERIFY2(!par.isEmpty(), caso.nombre);
            const QString legajo = par.section('|', 1, 1);
            const QString servicio = c.Valor(QStringLiteral("SELECT Empresa || ' ' || Servicio FROM Servicios WHERE "
                                                            "ServicioId = %1").arg(par.section('|', 0, 0)));
            // Tests the first character, so an empty text means that no state is stored
            // beforehand. The row goes in after the helper, which deletes the driver's states, and
            // before the calendar is opened, which reads them.
            if (*caso.grabado)
                c.Sql(QStringLiteral("INSERT INTO PersonalEstadosDias (Legajo, Fecha, Estado) VALUES (%1, '%2', '%3')")
                          .arg(legajo, dia.toString(Qt::ISODate), QString::fromLatin1(caso.grabado)));
            auto d = Calendario(dia.month(), dia.year());
            const int fila = FilaLegajo(*d, legajo), col = Columna(*d, dia.day());
            QVERIFY2(fila > 0, caso.nombre);
            Pintar(*d, col, fila, col, fila, QString::fromLatin1(caso.pintado));
            Pruebas::LimpiarGanchos();
            // No answer has been prepared, so if a question appears it counts as No. That is what
            // makes the expected result false in the cases that ask.
            const bool grabado = d->GrabarDiagrama();
            const QStringList textos = Pruebas::TextosMostrados();
            // An aggregate returns one row even when nothing matches, and coalesce turns its null
            // into an empty text. A day without a stored state can thus be compared directly with
            // the empty values in the table of cases.
            const QString almacenado = c.Valor(QStringLiteral("SELECT coalesce(max(Estado), '') FROM PersonalEstadosDias "
                                                              "WHERE Legajo = %1 AND Fecha = '%2'")
                                                   .arg(legajo, dia.toString(Qt::ISODate)));
            if (caso.pregunta) {
                QVERIFY2(textos.size() == 1, qPrintable(QString::fromLatin1(caso.nombre) + ": " + textos.join(" | ")));
                // The question must name the company, the service and its departure, so the user
                // knows which assignment is affected. The departure is the service's own: for one
                // that left on the 14th at 20:00 the text shows the 14th, while the state's date
                // in the next check is the 15th.
                QVERIFY2(textos.first().contains(QStringLiteral("servicio %1 del %2")
                                                     .arg(servicio, caso.sale.toString(QStringLiteral("dd/MM/yyyy HH:mm")))),
                         qPrintable(textos.first()));
                QVERIFY2(textos.first().contains(QStringLiteral("%1 el %2").arg(
                             c.Valor(QStringLiteral("SELECT Descripcion FROM PersonalEstados WHERE Estado = '%1'")
                                         .arg(QString::fromLatin1(caso.pintado))),
                             dia.toString(QStringLiteral("dd/MM/yyyy")))),
                         qPrintable(textos.first()));
                QVERIFY2(!grabado, caso.nombre);
                QCOMPARE(s_aplicaciones, 0);
                QCOMPARE(almacenado, QString::fromLatin1(caso.grabado));
                QVERIFY(d->cmdAceptar->isEnabled());
                QCOMPARE(CeldaDia::Estado(d->grdFrancos, col, fila),
                         caso.pintado == QByteArray("TR") ? QString() : QString::fromLatin1(caso.pintado));
                // Asked again and answered Yes, the month is saved.
                Pruebas::LimpiarGanchos();
                Plataforma::GanchoMensajes::Responder(vb::vbYes);
                QVERIFY2(d->GrabarDiagrama(), caso.nombre);
                QCOMPARE(s_aplicaciones, 1);
                QCOMPARE(c.Valor(QStringLiteral("SELECT Estado FROM PersonalEstadosDias WHERE Legajo = %1 AND Fecha = '%2'")
                                     .arg(legajo, dia.toString(Qt::ISODate))),
                         QString::fromLatin1(caso.pintado));
            } else {
                QVERIFY2(textos.isEmpty(), qPrintable(QString::fromLatin1(caso.nombre) + ": " + textos.join(" | ")));
                QVERIFY2(grabado, caso.nombre);
                // For the default state the expected value is empty, since it is stored as no row.
                // QByteArray makes the comparison by content; comparing two const char pointers
                // would only compare addresses.
                QCOMPARE(almacenado, caso.pintado == QByteArray("TR") ? QString() : QString::fromLatin1(caso.pintado));
            }
            // init() does not run between the cases of this loop, so the counters are reset by
            // hand. Without it the second case that saves would find s_aplicaciones at 2.
            Contadores();
        }
    }

    // The month refused by the server: its message is the only one, the
    // month stays painted and editing, nothing of it is stored; another
    // user who annuls a painted state meanwhile is refused by the
    // procedure's own check the same way.
    void elMesRechazadoPorElServidor()
    {
        const QDate hoy = RelojSistema::Hoy();
        const QString desde = QDate(hoy.year(), hoy.month(), 1).toString(Qt::ISODate);
        // Two sources of refusal with the same expected behaviour: false has the test reject the
        // call, true lets the procedure run and find that the person is no longer active.
        for (const bool propio : {false, true}) {
            Base c;
            // 1073 works no service, so no question comes before the call.
            for (const char* rol : {"Chofer1", "Chofer2", "Azafata"})
                c.Sql(QStringLiteral("UPDATE Servicios SET %1 = NULL WHERE %1 = 1073").arg(QLatin1String(rol)));
            c.Sql(QStringLiteral("DELETE FROM ServiciosTramosPersonal WHERE Legajo = 1073"));
            // coalesce is needed because group_concat gives null when no row matches, and null
            // joined to the count would make the whole text null. The two snapshots would then be
            // equal without saying anything.
            const QString mes = QStringLiteral("SELECT count(*) || '/' || coalesce(group_concat(Legajo || Fecha || Estado), '') "
                                               "FROM PersonalEstadosDias WHERE Fecha >= '%1' AND Fecha < date('%1', '+1 month')")
                                    .arg(desde);
            const QString antes = c.Valor(mes);
            auto d = Calendario(hoy.month(), hoy.year());
            const int f = FilaLegajo(*d, QStringLiteral("1073"));
            QVERIFY(f > 0);
            Pintar(*d, Columna(*d, 1), f, Columna(*d, 3), f, QStringLiteral("CA"));
            d->grdFrancos->SetText(frmDiagramaFrancos::kColFrancos, f, QStringLiteral("4"));
            const QString francosAntes = c.Valor(QStringLiteral("SELECT count(*) || '/' || coalesce(group_concat(Legajo || "
                                                                "Francos), '') FROM PersonalFrancosCompensatorios"));
            Pruebas::LimpiarGanchos();
            QString esperado;
            {
                // Only one of the two is created, according to propio. Both live in this inner
                // block and are destroyed at its end, so the save that is repeated further down
                // meets no obstacle.
                std::unique_ptr<RechazoServidor> rechazo;
                std::unique_ptr<AntesDeLlamada> otro;
                if (propio) {
                    // Another user closes 1073's file meanwhile.
                    otro = std::make_unique<AntesDeLlamada>(QStringLiteral("Personal_Francos_Alta2"), [&c] {
                        // Runs just before the procedure is called, so the calendar has loaded and
                        // checked the person as active and the change comes in between. The
                        // comparison with an empty QString checks that the statement returned no
                        // error text.
                        QCOMPARE(c.servidor.EjecutarSql(QStringLiteral("UPDATE Personal SET Activo = 'N' WHERE Legajo = 1073")),
                                 QString());
                    });
                    esperado = QStringLiteral("El legajo 1073 no es personal de la empresa ZOL");
                } else {
                    rechazo = std::make_unique<RechazoServidor>(QStringLiteral("Personal_Francos_Alta2"),
                                                                QStringLiteral("El mes ya fue liquidado"));
                    esperado = QStringLiteral("El mes ya fue liquidado");
                }
                QVERIFY(!d->GrabarDiagrama());
                QCOMPARE(propio ? otro->Veces() : rechazo->Rechazadas(), 1);
            }
            // The whole list is compared, so a general notice added after the server's own message
            // would fail here. The test with a failing part expects such a notice, but there the
            // error comes earlier, while the days are being sent.
            QCOMPARE(Pruebas::TextosMostrados(), QStringList{esperado});
            QCOMPARE(c.Valor(mes), antes);
            QCOMPARE(c.Valor(QStringLiteral("SELECT count(*) || '/' || coalesce(group_concat(Legajo || Francos), '') FROM "
                                            "PersonalFrancosCompensatorios")),
                     francosAntes);
            QVERIFY(d->cmdAceptar->isEnabled());
            for (int dia = 1; dia <= 3; ++dia)
                QCOMPARE(CeldaDia::Estado(d->grdFrancos, Columna(*d, dia), f), QStringLiteral("CA"));
            // The typed count must survive the refusal just as the painted days do. Otherwise the
            // second attempt would save the days but lose the 4, which the checks at the end read
            // back from a new calendar.
            QCOMPARE(d->grdFrancos->GetText(frmDiagramaFrancos::kColFrancos, f), QStringLiteral("4"));
            // Once the cause is gone the same month saves, and reads back so.
            if (propio)
                c.Sql(QStringLiteral("UPDATE Personal SET Activo = 'S' WHERE Legajo = 1073"));
            Pruebas::LimpiarGanchos();
            QVERIFY2(d->GrabarDiagrama(), qPrintable(Pruebas::TextosMostrados().join(" | ")));
            QCOMPARE(c.Valor(QStringLiteral("SELECT group_concat(Estado) FROM (SELECT Estado FROM PersonalEstadosDias WHERE "
                                            "Legajo = 1073 AND Fecha >= '%1' AND Fecha < date('%1', '+3 days') ORDER BY Fecha)")
                                 .arg(desde)),
                     QStringLiteral("CA,CA,CA"));
            auto otra = Calendario(hoy.month(), hoy.year());
            const int f2 = FilaLegajo(*otra, QStringLiteral("1073"));
            QCOMPARE(CeldaDia::Estado(otra->grdFrancos, Columna(*otra, 2), f2), QStringLiteral("CA"));
            QCOMPARE(otra->grdFrancos->GetText(frmDiagramaFrancos::kColFrancos, f2), QStringLiteral("4"));
        }
    }

    // ---- templates

    void laListaDePlantillas()
    {
        Base c;
        frmPlantillasEstados v;
        v.PermisoActualizar = true;
        v.Cargar();
        v.EmpCod->setCurrentIndex(CuadroCombo::BuscarCodigo(v.EmpCod, QStringLiteral("ZOL")));
        QCOMPARE(v.griPlantillas->MaxRows(), 4);
        QVERIFY(v.cmdAgregar->isEnabled());
        // The first row is active, an active template: the command annuls.
        QCOMPARE(v.griPlantillas->ActiveRow(), 1);
        QCOMPARE(v.cmdAnular->text().remove('&'), QStringLiteral("Anular"));
        // Looks for the code in every column so as not to depend on the order of the list. If ROT1
        // is missing the row stays at 0 and the next check stops the test.
        int anulada = 0;
        for (int f = 1; f <= v.griPlantillas->MaxRows(); ++f)
            for (int col = 1; col <= v.griPlantillas->MaxCols(); ++col)
                if (v.griPlantillas->GetText(col, f).trimmed() == QLatin1String("ROT1"))
                    anulada = f;
        QVERIFY(anulada > 0);
        // The button's text depends on the template in the active row: Activar for an annulled
        // one, Anular otherwise. The ampersand is removed before comparing because it only marks
        // the shortcut letter.
        v.griPlantillas->SetActiveCell(1, anulada);
        v.ActualizarBotonAnular(anulada);
        QCOMPARE(v.cmdAnular->text().remove('&'), QStringLiteral("Activar"));
        // Refused by the server (the driver's error, or a refusing return
        // value): one message after the question, the template as it was.
        for (const auto& [forma, mensaje] : {std::pair {RechazoServidor::Forma::Error, QStringLiteral("Se perdió la conexión")},
                                             std::pair {RechazoServidor::Forma::Retorno,
                                                        QStringLiteral("Error al realizar la operación.")}}) {
            RechazoServidor r(QStringLiteral("Personal_Estados2_Plantillas_Anular"), mensaje, forma, 1);
            Pruebas::LimpiarGanchos();
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            v.cmdAnular->click();
            QCOMPARE(r.Rechazadas(), 1);
            // The first text is the question that was answered Yes. mid(1) drops it, and what
            // remains must be just the refusal, once, for either form of failure.
            QCOMPARE(Pruebas::TextosMostrados().mid(1), QStringList{mensaje});
            QCOMPARE(c.Valor(QStringLiteral("SELECT Anulado FROM PersonalEstadosPlantillas WHERE PlantillaId = 14")),
                     QStringLiteral("1"));
        }
        // With the refusals gone the same button works: 6 is Yes, and template 14 goes from
        // annulled, 1, to active, 0.
        Plataforma::GanchoMensajes::Responder(6);
        v.cmdAnular->click();
        QCOMPARE(c.Valor(QStringLiteral("SELECT Anulado FROM PersonalEstadosPlantillas WHERE PlantillaId = 14")),
                 QStringLiteral("0"));
    }

    // Without the right nothing changes templates.
    void sinPermisoSoloConsulta()
    {
        Base c;
        frmPlantillasEstados v;
        // The permission is a field that the caller sets before Cargar(). After choosing a company
        // that has templates, the three buttons that change something must still be disabled.
        v.PermisoActualizar = false;
        v.Cargar();
        v.EmpCod->setCurrentIndex(CuadroCombo::BuscarCodigo(v.EmpCod, QStringLiteral("ZOL")));
        QVERIFY(!v.cmdAgregar->isEnabled());
        QVERIFY(!v.cmdModificar->isEnabled());
        QVERIFY(!v.cmdAnular->isEnabled());
    }

    // Only the days whose state differs from the stored one are written: a
    // day changed and changed back writes nothing; a day put back to the
    // default state is deleted.
    void laPlantillaGrabaSoloDiferencias()
    {
        Base c;
        // The template's days are real dates of the current year, so the Saturday and the Tuesday
        // are worked out and not fixed. The template FDS1 stores FR on Saturdays and nothing on
        // Tuesdays.
        const int anio = RelojSistema::Hoy().year();
        const QDate sabado = Primer(anio, 3, 6), martes = Primer(anio, 3, 2);
        auto abrir = [](frmPlantillasEstadosABM& v) {
            v.Empresa = QStringLiteral("ZOL");
            v.PlantillaID = 11;
            v.Codigo = QStringLiteral("FDS1");
            v.Descripcion = QStringLiteral("Francos sábado y domingo");
            v.TipoOperacion = 1;
            v.Cargar();
        };
        {
            frmPlantillasEstadosABM v;
            abrir(v);
            QCOMPARE(v.SSYear->EstiloDia(sabado), QStringLiteral("FR"));
            // The row to apply shows its colour inverted, and only that row.
            const int colColor = v.grdEstados->MaxCols();
            // When the window opens row 1 is active, and it is the default state, whose colour is
            // white; inverted it is black. Moving to row 2 must give row 1 its white back,
            // otherwise two rows would look chosen.
            QCOMPARE(v.grdEstados->Efectivo(colColor, 1).fondo, QColor(0, 0, 0));
            v.grdEstados->SetActiveCell(1, 2);
            QCOMPARE(v.grdEstados->ActiveRow(), 2);
            QCOMPARE(v.grdEstados->Efectivo(colColor, 1).fondo, QColor(255, 255, 255));
            // 16744576 is 128 + 128 * 256 + 255 * 65536, that is red 128, green 128, blue 255. The
            // row that is now active must show the inverse of that colour.
            QCOMPARE(v.grdEstados->Efectivo(colColor, 2).fondo,
                     EstadosPersonal::Inverso(EstadosPersonal::ColorDeNumero(16744576)));
            const int fr = FilaEstado(v.grdEstados, QStringLiteral("FR"));
            const int en = FilaEstado(v.grdEstados, QStringLiteral("EN"));
            QVERIFY(fr > 0 && en > 0);
            v.SSYear->AgregarSeleccion(sabado);
            v.AplicarSeleccion(en);
            v.SSYear->AgregarSeleccion(sabado);
            v.AplicarSeleccion(fr);
            // A weekday stored as nothing, changed and given the default state again.
            v.SSYear->AgregarSeleccion(martes);
            v.AplicarSeleccion(en);
            v.SSYear->AgregarSeleccion(martes);
            v.AplicarSeleccion(v.FilaPorDefecto());
            QVERIFY2(v.Grabar(), qPrintable(Pruebas::TextosMostrados().join(" | ")));
            // Both days were touched twice and ended as they began, the Saturday in FR and the
            // Tuesday with no state. No item call at all means that the save compares with what
            // was stored and does not keep a list of days touched.
            QCOMPARE(s_itemsIns + s_itemsDel, 0);
        }
        const int antes = c.Cuenta(QStringLiteral("SELECT count(*) FROM PersonalEstadosPlantillasItems WHERE PlantillaId = 11"));
        {
            frmPlantillasEstadosABM v;
            abrir(v);
            v.SSYear->AgregarSeleccion(sabado);
            v.AplicarSeleccion(v.FilaPorDefecto());
            v.SSYear->AgregarSeleccion(martes);
            v.AplicarSeleccion(FilaEstado(v.grdEstados, QStringLiteral("CA")));
            QVERIFY(v.Grabar());
            // The counters were still at 0 after the first block, so these are the calls of this
            // save alone: one write for the Tuesday that gains CA and one delete for the Saturday
            // that returns to the default state. One row more and one less leave the total as
            // before.
            QCOMPARE(s_itemsIns, 1);
            QCOMPARE(s_itemsDel, 1);
        }
        QCOMPARE(c.Cuenta(QStringLiteral("SELECT count(*) FROM PersonalEstadosPlantillasItems WHERE PlantillaId = 11")),
                 antes);
        QCOMPARE(c.Valor(QStringLiteral("SELECT Estado FROM PersonalEstadosPlantillasItems WHERE PlantillaId = 11 AND "
                                        "Fecha = '%1'")
                             .arg(martes.toString(Qt::ISODate))),
                 QStringLiteral("CA"));
        QCOMPARE(c.Cuenta(QStringLiteral("SELECT count(*) FROM PersonalEstadosPlantillasItems WHERE PlantillaId = 11 AND "
                                         "Fecha = '%1'")
                              .arg(sabado.toString(Qt::ISODate))),
                 0);
    }

    // A new template: a header refused or answered without an id writes no
    // item; the first failed item stops the save and keeps the window open,
    // a driver's failure its one message; once the header exists a further
    // save modifies it.
    void unaPlantillaNueva()
    {
        Base c;
        const int anio = RelojSistema::Hoy().year();
        frmPlantillasEstadosABM v;
        v.Empresa = QStringLiteral("ZOL");
        v.TipoOperacion = 0;
        v.Cargar();
        // FDS1 already exists for this company, so the first save must be refused for the repeated
        // code. The same window is then used for each attempt that follows, because what matters
        // is the state it is left in after each failure.
        v.txtCodigo->setText(QStringLiteral("FDS1"));
        v.txtDescripcion->setText(QStringLiteral("Nueva"));
        v.SSYear->AgregarSeleccion(QDate(anio, 5, 4));
        v.SSYear->AgregarSeleccion(QDate(anio, 5, 5));
        v.AplicarSeleccion(FilaEstado(v.grdEstados, QStringLiteral("VA")));
        v.show();
        QVERIFY(!v.Grabar());
        QVERIFY(Pruebas::TextosMostrados().contains(QStringLiteral("Ese código de plantilla ya existe")));
        v.txtCodigo->setText(QStringLiteral("NUEV"));
        // A header the driver fails: its error alone, nothing written.
        {
            RechazoServidor r(QStringLiteral("Personal_Estados2_Plantillas_ABM"), QStringLiteral("Se perdió la conexión"),
                              RechazoServidor::Forma::Error);
            Pruebas::LimpiarGanchos();
            QVERIFY(!v.Grabar());
            QCOMPARE(Pruebas::TextosMostrados(), QStringList{QStringLiteral("Se perdió la conexión")});
            QCOMPARE(s_itemsIns, 0);
            // The operation must still be 0 after a failed header. If it changed to modify, the
            // next attempt would try to update a template that was never created.
            QCOMPARE(v.TipoOperacion, 0);
        }
        s_cabeceraSinId = true;
        QVERIFY(!v.Grabar());
        QVERIFY(Pruebas::TextosMostrados().contains(QStringLiteral("Error al Grabar los Datos.")));
        QCOMPARE(s_itemsIns, 0);
        QCOMPARE(v.TipoOperacion, 0);
        s_cabeceraSinId = false;
        // Makes the first of the two days fail, 4 May. The later count of one item call shows that
        // 5 May was not even tried after the error.
        s_fechaQueFalla = QDate(anio, 5, 4).toString(Qt::ISODate);
        Pruebas::LimpiarGanchos();
        QVERIFY(!v.Grabar());
        // The item the driver failed: its error alone.
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{QStringLiteral("Falla de prueba")});
        QVERIFY(v.isVisible());
        QCOMPARE(s_itemsIns, 1);
        // The header was stored before the item failed, so the window now holds its id and changes
        // to modify. If it stayed as new, saving again would meet its own code and be refused as
        // repeated.
        QCOMPARE(v.TipoOperacion, 1);
        QVERIFY(v.PlantillaID > 0);
        s_fechaQueFalla.clear();
        QVERIFY(v.Grabar());
        // One header after five attempts, and both days with VA: the last save writes the day that
        // failed and also the one that was never sent.
        QCOMPARE(c.Cuenta(QStringLiteral("SELECT count(*) FROM PersonalEstadosPlantillas WHERE Codigo = 'NUEV'")), 1);
        QCOMPARE(c.Valor(QStringLiteral("SELECT group_concat(i.Estado) FROM PersonalEstadosPlantillasItems i JOIN "
                                        "PersonalEstadosPlantillas p ON p.PlantillaId = i.PlantillaId WHERE p.Codigo = "
                                        "'NUEV' AND p.Empresa = 'ZOL'")),
                 QStringLiteral("VA,VA"));
    }

    // The half month is taken from the calendar's current date, and the test uses the two dates
    // either side of the limit. The 15th selects from the 1st to the 15th; the 16th selects from
    // the 16th to the last day, the 28th in February 2027.
    void laQuincenaEsDel1Al15YDel16AlFinal()
    {
        Base c;
        frmPlantillasEstadosABM v;
        v.Empresa = QStringLiteral("ZOL");
        v.TipoOperacion = 0;
        v.Cargar();
        v.SSYear->SetFechaActual(QDate(2027, 2, 15));
        v.SeleccionarQuincena();
        QCOMPARE(v.SSYear->Seleccionados().first(), QDate(2027, 2, 1));
        QCOMPARE(v.SSYear->Seleccionados().last(), QDate(2027, 2, 15));
        // Empties the first selection before the second is made. Otherwise days 1 to 15 could
        // remain and first() would not show where the second half begins.
        v.SSYear->LimpiarSeleccion();
        v.SSYear->SetFechaActual(QDate(2027, 2, 16));
        v.SeleccionarQuincena();
        QCOMPARE(v.SSYear->Seleccionados().first(), QDate(2027, 2, 16));
        QCOMPARE(v.SSYear->Seleccionados().last(), QDate(2027, 2, 28));
    }

    // A template applied to the calendar's rows picked from 8 up to 5: the
    // dialog ticks those four, their days take the template's month, the
    // others stay, and the calendar goes into editing.
    void aplicarUnaPlantillaALasFilas8a5()
    {
        Base c;
        const QDate hoy = RelojSistema::Hoy();
        auto d = Calendario(hoy.month(), hoy.year());
        vaSpread* g = d->grdFrancos;
        QVERIFY(d->HayPlantillas);
        QVERIFY(g->MaxRows() >= 9);
        const QString fueraAntes = CeldaDia::Estado(g, frmDiagramaFrancos::kColDiaUno, 4);
        // The block is given from row 8 to row 5, as when the user drags upwards, so its start is
        // greater than its end. Code that went through the rows from start to end without ordering
        // them would tick nobody.
        g->SetSelection(frmDiagramaFrancos::kColNombre, 8, frmDiagramaFrancos::kColNombre, 5);
        // Shows that the dialog did open. If it never did, none of the checks inside the script
        // would run, and their absence would go unnoticed.
        bool visto = false;
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmPlantillasEstadosAplicar"), [&](QWidget* w) {
            auto* a = qobject_cast<frmPlantillasEstadosAplicar*>(w);
            QVERIFY(a);
            visto = true;
            QStringList marcadas;
            // The dialog numbers its people from 1, and DesplazamientoFilas turns that number into
            // the calendar's row. Column 1 holds the tick, with 1 for a person chosen.
            for (int n = 1; n <= a->grdPersonal->MaxRows(); ++n)
                if (a->grdPersonal->GetText(1, n).trimmed() == QLatin1String("1"))
                    marcadas << QString::number(n + a->DesplazamientoFilas);
            QCOMPARE(marcadas, QStringList({"5", "6", "7", "8"}));
            int fila = 0;
            for (int n = 1; n <= a->grdPlantillas->MaxRows(); ++n)
                if (a->grdPlantillas->GetText(2, n).trimmed() == QLatin1String("FDS1"))
                    fila = n;
            QVERIFY(fila > 0);
            bool cancelar = false;
            // Reproduces the user moving from row 1 to the template's row in column 2. The dialog
            // reacts to this signal, so changing the active cell by other means might not tell it
            // which template to apply. cancelar is there because the signal lets its receiver
            // block the move.
            Q_EMIT a->grdPlantillas->LeaveCell(2, 1, 2, fila, &cancelar);
            // Their days of other states are replaced once the user agrees.
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            a->cmdAceptar->click();
        });
        d->cmdPlantillasEstados->click();
        QVERIFY(visto);
        for (int dia = 1; dia <= hoy.daysInMonth(); ++dia) {
            const QDate fecha(hoy.year(), hoy.month(), dia);
            // FDS1 gives FR on Saturdays and Sundays, days 6 and 7 in Qt, and the default state on
            // the rest. Weekdays must therefore end up empty even if they had a state before: the
            // template replaces the whole month and does not just add its own days.
            const QString esperado = fecha.dayOfWeek() >= 6 ? QStringLiteral("FR") : QString();
            for (int f = 5; f <= 8; ++f)
                QCOMPARE(CeldaDia::Estado(g, Columna(*d, dia), f), esperado);
        }
        QCOMPARE(CeldaDia::Estado(g, frmDiagramaFrancos::kColDiaUno, 4), fueraAntes);
        QVERIFY(d->cmdAceptar->isEnabled());
        // Weekend days off may meet services of those drivers: the user agrees.
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(d->GrabarDiagrama());
        const QString legajo = g->GetText(frmDiagramaFrancos::kColLegajo, 5).trimmed();
        QCOMPARE(c.Cuenta(QStringLiteral("SELECT count(*) FROM PersonalEstadosDias WHERE Legajo = %1 AND Fecha >= '%2' "
                                         "AND Fecha < date('%2', '+1 month') AND Estado = 'FR'")
                              .arg(legajo, QDate(hoy.year(), hoy.month(), 1).toString(Qt::ISODate))),
                 [&] {
                     // Counts the weekend days of the month by adding each comparison as 0 or 1.
                     // In March 2027 they are the 6th, 7th, 13th, 14th, 20th, 21st, 27th and 28th,
                     // eight rows of FR for the person.
                     int n = 0;
                     for (int dia = 1; dia <= hoy.daysInMonth(); ++dia)
                         n += QDate(hoy.year(), hoy.month(), dia).dayOfWeek() >= 6;
                     return n;
                 }());
    }

    // The template the user clicks keeps its days in sight: each day cell
    // of its row is drawn in the colour the dialog gives it (a state's day
    // and a day without state alike), the selection framing them.
    void laPlantillaElegidaMuestraSusDias()
    {
        Base c;
        const QDate hoy = RelojSistema::Hoy();
        auto d = Calendario(hoy.month(), hoy.year());
        QVERIFY(d->HayPlantillas);
        // Finds the first weekend day of the month, the 6th at the latest, which is a day with FR
        // in this template.
        int dia = 1;
        while (QDate(hoy.year(), hoy.month(), dia).dayOfWeek() < 6)
            ++dia;
        bool visto = false;
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmPlantillasEstadosAplicar"), [&](QWidget* w) {
            auto* a = qobject_cast<frmPlantillasEstadosAplicar*>(w);
            QVERIFY(a);
            visto = true;
            vaSpread* t = a->grdPlantillas;
            int fila = 0;
            for (int n = 1; n <= t->MaxRows(); ++n)
                if (t->GetText(2, n).trimmed() == QLatin1String("FDS1"))
                    fila = n;
            QVERIFY(fila > 1);
            QVERIFY(Usuario::ClicCelda(t, 3, fila));
            QCOMPARE(t->ActiveRow(), fila);
            const int conEstado = a->PrimeraColumnaDia + dia - 1;
            // Needs a day without a state close to the other. If the weekend day is not the 1st,
            // the day before is a weekday. If it is, the test takes the 3rd: with Saturday the 1st
            // it is a Monday, with Sunday the 1st a Tuesday.
            const int sinEstado = dia > 1 ? conEstado - 1 : conEstado + 2;
            QCOMPARE(t->GetText(conEstado, fila).trimmed(), QString("FR"));
            QCOMPARE(t->GetText(sinEstado, fila).trimmed(), QString());
            for (const int col : {conEstado, sinEstado}) {
                const QRect muestra = t->RectanguloCelda(col, fila);
                // Reads the pixel at the centre of the cell as drawn and compares it with the
                // colour the cell was given. Both days are tested because a selection painted over
                // the row would hide the empty day as well as the one with a state.
                const QColor pintado = t->grab(muestra).toImage().pixelColor(muestra.width() / 2, muestra.height() / 2);
                QCOMPARE(pintado, t->Efectivo(col, fila).fondo);
            }
            QVERIFY(Usuario::Pulsar(a->cmdCancelar));
        });
        d->cmdPlantillasEstados->click();
        QVERIFY(visto);
    }

    // A template applied over the whole staff, most of it ticked out of
    // sight: before anything changes the dialog says how many people and
    // how many days of another state it replaces and asks, No by default;
    // No changes nothing and leaves the dialog open, Yes applies it. Days
    // already in the template's state and default days are not counted,
    // and a person with nothing to lose is not asked about.
    void aplicarUnaPlantillaSobreOtrosEstadosPregunta()
    {
        Base c;
        const QDate hoy = RelojSistema::Hoy();
        auto d = Calendario(hoy.month(), hoy.year());
        vaSpread* g = d->grdFrancos;
        const int primera = frmDiagramaFrancos::kFilaPersonal;
        // With more than 30 people the dialog's list does not fit on screen, which is the
        // situation the question protects: many ticks that the user cannot see.
        QVERIFY(g->MaxRows() - primera + 1 > 30);
        const auto plantilla = [&](int dia) {
            return QDate(hoy.year(), hoy.month(), dia).dayOfWeek() >= 6 ? QStringLiteral("FR") : QString();
        };
        // Keeps the state of each person and day as a list, so one comparison tells whether a
        // refused template left the whole calendar as it was.
        const auto foto = [&] {
            QStringList celdas;
            for (int f = primera; f <= g->MaxRows(); ++f)
                for (int dia = 1; dia <= hoy.daysInMonth(); ++dia)
                    celdas << CeldaDia::Estado(g, Columna(*d, dia), f);
            return celdas;
        };
        int dias = 0;
        for (int f = primera; f <= g->MaxRows(); ++f)
            for (int dia = 1; dia <= hoy.daysInMonth(); ++dia) {
                const QString antes = CeldaDia::Estado(g, Columna(*d, dia), f);
                // Counts the days that would lose something. VA on a Monday counts and so does EN
                // on a Saturday; FR on a Saturday is already what the template gives, and an empty
                // cell has nothing to lose. The figure must be the same as the one in the dialog's
                // question.
                dias += !antes.isEmpty() && antes != plantilla(dia);
            }
        QVERIFY(dias > 0);
        const QStringList antes = foto();
        const int personas = g->MaxRows() - primera + 1;
        // The user picks every name, first to last.
        g->SetSelection(frmDiagramaFrancos::kColNombre, primera, frmDiagramaFrancos::kColNombre, g->MaxRows());
        int vistas = 0;
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmPlantillasEstadosAplicar"), [&](QWidget* w) {
            auto* a = qobject_cast<frmPlantillasEstadosAplicar*>(w);
            QVERIFY(a);
            ++vistas;
            int fila = 0;
            for (int n = 1; n <= a->grdPlantillas->MaxRows(); ++n)
                if (a->grdPlantillas->GetText(2, n).trimmed() == QLatin1String("FDS1"))
                    fila = n;
            QVERIFY(fila > 0);
            bool cancelar = false;
            Q_EMIT a->grdPlantillas->LeaveCell(2, 1, 2, fila, &cancelar);
            Pruebas::LimpiarGanchos();
            QVERIFY(Usuario::Pulsar(a->cmdAceptar));
            const QStringList textos = Pruebas::TextosMostrados();
            QCOMPARE(textos.size(), 1);
            QVERIFY2(textos.first().contains(QStringLiteral("La plantilla se aplicará a %1 personas y reemplazará %2 días")
                                                 .arg(personas)
                                                 .arg(dias)),
                     qPrintable(textos.first()));
            // No answer was prepared, so the recorded one is the question's default. It has to be
            // No, so that pressing Enter without reading does not replace anyone's days.
            QCOMPARE(Plataforma::GanchoMensajes::Mostrados().first().respuesta, int(vb::vbNo));
            QVERIFY(a->isVisible());
            QCOMPARE(foto(), antes);
            // After No the calendar must not be in editing either, or the user would be asked
            // about changes that do not exist when leaving.
            QVERIFY(!d->EnEdicion());
            Pruebas::LimpiarGanchos();
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            // The same dialog is accepted again, still with its template and ticks. The question
            // comes up once more, and this time the Yes prepared above lets it go on.
            QVERIFY(Usuario::Pulsar(a->cmdAceptar));
            QCOMPARE(Pruebas::TextosMostrados().size(), 1);
        });
        d->cmdPlantillasEstados->click();
        QCOMPARE(vistas, 1);
        for (int f = primera; f <= g->MaxRows(); ++f)
            for (int dia = 1; dia <= hoy.daysInMonth(); ++dia)
                QCOMPARE(CeldaDia::Estado(g, Columna(*d, dia), f), plantilla(dia));
        QVERIFY(d->EnEdicion());

        // Applied once more, nothing of another state is left: no question.
        g->SetSelection(frmDiagramaFrancos::kColNombre, primera, frmDiagramaFrancos::kColNombre, g->MaxRows());
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmPlantillasEstadosAplicar"), [&](QWidget* w) {
            auto* a = qobject_cast<frmPlantillasEstadosAplicar*>(w);
            int fila = 0;
            for (int n = 1; n <= a->grdPlantillas->MaxRows(); ++n)
                if (a->grdPlantillas->GetText(2, n).trimmed() == QLatin1String("FDS1"))
                    fila = n;
            bool cancelar = false;
            Q_EMIT a->grdPlantillas->LeaveCell(2, 1, 2, fila, &cancelar);
            Pruebas::LimpiarGanchos();
            QVERIFY(Usuario::Pulsar(a->cmdAceptar));
            // All cells now match the template, so there is nothing to replace and no question.
            // The empty list of texts shows it, and the dialog closes at the first press.
            QCOMPARE(Pruebas::TextosMostrados(), QStringList());
            QVERIFY(!a->isVisible());
        });
        d->cmdPlantillasEstados->click();
    }
};
// The class has Q_OBJECT and is declared in a source file, not in a header, so the .moc include
// has to come after the class declaration.
ZOLM_PRUEBA(PruebaEstadosPersonal)
#include "tst_EstadosPersonal.moc"
