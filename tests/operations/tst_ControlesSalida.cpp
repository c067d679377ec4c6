// The departure controls against a fresh demo database: the board's grid
// with its area blocks and search checks, the check editor sending only the
// areas changed, the area lists' confirmations and the alcohol-test form
// (refused after a failed call), the alcohol-test results, the live viewer's
// refresh on the fifth tick and its zoom limits, and the suggested-times
// editor's band states and header failures. One departure is walked from
// open checks to "Lista" on the viewer.
#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <cmath>

#include "AplicacionEnServidor.h"
#include "Pruebas.h"
#include "TextosCortados.h"
#include "RechazoServidor.h"
#include "Usuario.h"
#include "app/FuenteReporteAplicacion.h"
#include "operations/departure/ControlesSalidaComun.h"
#include "operations/departure/frmControlesSalida.h"
#include "operations/departure/frmControlesSalidaAlcGrilla.h"
#include "operations/departure/frmControlesSalidaAlcGrilla_Editar.h"
#include "operations/departure/frmControlesSalidaPorArea.h"
#include "operations/departure/frmControlesSalidaTiempoSugerido.h"
#include "operations/departure/frmControlesSalidaTiempoSugeridoABM.h"
#include "operations/departure/frmControlesSalidaVisualizacion.h"
#include "operations/departure/frmControlesSalida_Editar.h"
#include "platform/ControlReporte.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/fpDateTime.h"
#include "platform/fpDoubleSingle.h"
#include "platform/fpLongInteger.h"
#include "platform/vaSpread.h"
#include "server/engine/Procedimientos.h"
#include "ui/FuncionesVarias_Reportes.h"

// Drives the departure windows as a person would, with typed keys, presses and clicks, and then
// compares messages, grids and database rows. Each test builds its own Base, prepares rows by
// direct SQL, opens a window and reads the result back by SQL or through a fresh viewer. Modal
// windows and message boxes are answered by hooks that must be queued before the press that opens
// them, and the hooks are cleared before a test counts messages. Procedure wrappers change what
// the server does at a chosen call, so a change made "meanwhile" lands between the window's
// reading and its saving. The only state the class itself shares between tests is the fixed-clock
// flag, which is reset before each one.
class PruebaControlesSalida : public QObject {
    Q_OBJECT

    struct Base : AplicacionEnServidor {
        // Signs the program in as employee 1001 of ZOL, user SUPERV at RET001; several expected
        // values repeat these literals, such as the confirming user "SUPERV" and the head office
        // shown first in the combos. The report control gets its data source before it is
        // registered as the program's main one, so a print started by a window finds both.
        Base()
        {
            app.Empresa = QStringLiteral("ZOL");
            app.Legajo = QStringLiteral("1001");
            app.Usuario = QStringLiteral("SUPERV");
            app.Agencia = QStringLiteral("RET001");
            control.SetFuenteDatos(&fuente);
            FuncionesVarias::FijarControlReportePrincipal(&control);
        }
        // The registered pointer refers to the member control, which is destroyed right after this
        // body. Clearing the registration first keeps the program from holding a pointer to a dead
        // control when the next test builds its own Base.
        ~Base() { FuncionesVarias::FijarControlReportePrincipal(nullptr); }
        // Returns the answer of a query as text, so the tests compare numbers as strings too: a
        // count is "4" and an open check is "0". Queries that need several columns join them with
        // || into one value.
        QString Valor(const QString& sql) const { return servidor.ConsultarSql(sql); }
        // Declared before the control that points at it: members are destroyed in reverse order,
        // so the source outlives the control.
        FuenteReporteAplicacion fuente{app};
        Plataforma::ControlReporte control;
    };

    // Procedures that fail, answer or read a fixed clock as a test asks, and
    // otherwise run their script.
    static inline bool s_relojFijo = false;
    // The callback decides what a call does. Returning true lets the original statements run in
    // order, stopping at the first one that fails; returning false means the callback has already
    // dealt with the call and the script is left out.
    static void Envolver(const QString& cabecera, std::function<bool(Servidor::Contexto&)> antes)
    {
        // The script is looked up by the name alone, the part of the header before the
        // parenthesis: "ObtenerFechaActual()" is searched as "ObtenerFechaActual". The
        // registration below uses the whole header.
        const Servidor::Procedimiento* script = Servidor::BuscarProcedimiento(cabecera.section('(', 0, 0));
        QVERIFY(script);
        // The statements are copied before the same procedure is registered again, and the lambda
        // keeps its own copy, so nothing depends on the looked-up pointer after the registration
        // changes.
        const std::vector<QString> sentencias = script->sentencias;
        Servidor::RegistrarProcedimiento(cabecera, [sentencias, antes](Servidor::Contexto& c) {
            if (!antes(c))
                return;
            for (const QString& s : sentencias)
                if (!c.Ejecutar(s))
                    return;
        });
    }

    // A search of the board over today and tomorrow, at the workstation's head office, typed and pressed.
    static void Buscar(frmControlesSalida& b)
    {
        // The window is shown before the range is typed, because TeclearRango reads the window's
        // own DiaHoraActual and types into its fields. The arguments 0 and 1 ask for today at
        // 00:00 to tomorrow at 23:59.
        QVERIFY(Usuario::Mostrar(&b));
        QVERIFY(TeclearRango(b, 0, 1));
        QVERIFY(Usuario::Pulsar(b.cmdBuscar));
    }

    // The departure (column 1) of a row; empty for no row.
    static QString Id(const vaSpread* g, int fila)
    {
        // Rows count from 1 and row 0 is the heading, so a row of 0 or less, or one past the end,
        // gives an empty string instead of a heading. This lets callers pass ActiveRow() directly
        // when no row may be chosen.
        return fila > 0 && fila <= g->MaxRows() ? g->GetText(1, fila).trimmed() : QString();
    }

    // Finds the first row whose trimmed cell equals the value, counting from 1, and gives 0 when
    // there is none. Since row 0 is the heading, a GetText with an unchecked result reads the
    // column's title, which then fails the comparison. An empty value would match the first blank
    // cell, so callers make sure their key is not empty first.
    static int Fila(const vaSpread* g, int col, const QString& valor)
    {
        for (int f = 1; f <= g->MaxRows(); ++f)
            if (g->GetText(col, f).trimmed() == valor)
                return f;
        return 0;
    }

    // A departure of today or tomorrow at RET001 that has not left and has a
    // driver, set up with its supplies check confirmed, workshop, cleaning and
    // gatehouse open, and a printed form waiting for the results.
    static QString PrepararSalidaAbierta(Base& b)
    {
        // Takes the earliest departure that qualifies. The four area keys must differ from 0,
        // because the view gives 0 for an area without a check and the tests need a row to update
        // for each of them.
        const QString id = b.Valor(QString(
            "SELECT v.ServicioId FROM ControlesSalida_Salidas v JOIN Servicios s ON s.ServicioId = v.ServicioId "
            "WHERE v.Cabecera = 'RET001' AND s.Chofer1 IS NOT NULL AND v.TA_Id <> 0 AND v.SU_Id <> 0 AND v.LI_Id <> 0 "
            "AND v.PO_Id <> 0 AND v.Fecha > " + Pruebas::AhoraSql(0, 1) + " "
            "AND v.Fecha < datetime(" + Pruebas::HoySql(2) + ") ORDER BY v.Fecha LIMIT 1"));
        // Without a departure the statements below would end in "ServicioId = " with nothing after
        // it. The empty id goes back to the test, which checks it and reports that the demo has no
        // such departure.
        if (id.isEmpty())
            return id;
        // One statement sets all the areas: the comparison Area = 'SU' gives 1 for supplies and 0
        // for the others, so workshop, cleaning and gatehouse become open whatever the demo had.
        // The last CASE has no ELSE, which leaves their confirmation date NULL.
        b.Sql(QString("UPDATE Servicios_ControlesdeSalida SET Confirmado = (Area = 'SU'), UsuarioConfirmacion = "
                             "CASE Area WHEN 'SU' THEN 'SUPERV' ELSE '' END, FechaConfirmacion = CASE Area WHEN 'SU' "
                             "THEN " + Pruebas::AhoraSql() + " END WHERE ServicioId = ")
              + id);
        // Earlier forms go first, so the insert below leaves exactly one form for the departure.
        // Tests that look up the form's number by ServicioId and Anulado = 0 then get a single
        // answer.
        b.Sql(QStringLiteral("DELETE FROM Servicios_ControlesdeSalida_Alcoholemia WHERE ServicioId = ") + id);
        // The drivers are copied from the service as it is now. A second driver added later to
        // Servicios does not reach this form by itself, so a test that adds one must update
        // Conductor2 too. The results are not set, which is how a printed form waiting for its
        // test looks.
        b.Sql(QString("INSERT INTO Servicios_ControlesdeSalida_Alcoholemia (ServicioId, Conductor1, Conductor2, "
                             "Controlado, AltaUsuario, AltaFecha) SELECT ServicioId, Chofer1, Chofer2, 0, 'SUPERV', "
                             + Pruebas::AhoraSql() + " FROM Servicios WHERE ServicioId = ")
              + id);
        return id;
    }


    // The keyboard letters of a shown window: each letter and the controls it
    // reaches (buttons, check boxes and the labels of fields).
    static QMap<QString, QStringList> Letras(QWidget* ventana)
    {
        // Groups the texts by the key sequence Qt derives from the ampersand, so "Activa&r" goes
        // under Alt+R. A letter whose list has two texts is shared by two controls, and the texts
        // tell the failure message which ones.
        QMap<QString, QStringList> letras;
        // Controls that are not visible are left out, since they cannot be reached by keyboard. A
        // window whose buttons appear for one area only must therefore have them shown before this
        // is called, or their letters go unchecked.
        const auto anotar = [&](const QString& texto, const QWidget* w) {
            const QKeySequence letra = QKeySequence::mnemonic(texto);
            if (!letra.isEmpty() && w->isVisible())
                letras[letra.toString()] << texto;
        };
        for (QAbstractButton* b : ventana->findChildren<QAbstractButton*>())
            anotar(b->text(), b);
        // A label's letter moves the focus only when it has a buddy field. An ampersand in any
        // other label reaches nothing and cannot clash.
        for (QLabel* l : ventana->findChildren<QLabel*>())
            if (l->buddy())
                anotar(l->text(), l);
        return letras;
    }

    // The list's range typed: the days from the program's today, from 00:00 to 23:59.
    template <class Lista>
    static bool TeclearRango(Lista& l, int desde, int hasta)
    {
        // The days count from the date the window holds, not from the clock of the machine running
        // the test. With 14/06/2026 as today, 0 and 1 type 14/06/2026 00:00 to 15/06/2026 23:59.
        // The && chain stops at the first field that cannot be filled, and the caller sees false.
        const QDate hoy = l.DiaHoraActual.date();
        return Usuario::Completar(l.txtFechaDesde, hoy.addDays(desde).toString(QStringLiteral("dd/MM/yyyy")))
            && Usuario::Completar(l.txtHoraDesde, QStringLiteral("00:00"))
            && Usuario::Completar(l.txtFechaHasta, hoy.addDays(hasta).toString(QStringLiteral("dd/MM/yyyy")))
            && Usuario::Completar(l.txtHoraHasta, QStringLiteral("23:59"));
    }

    // The gatehouse list as the board opens it, on today and tomorrow, searched
    // with its button; the row of the departure is clicked.
    static bool AbrirPorteria(frmControlesSalidaPorArea& l, const QString& servicioId)
    {
        // The area, the colour and the two extra buttons are set before the window is shown, in
        // the place of the board, which does this when it opens the list for the gatehouse.
        // Without the area set first the list would not be the gatehouse's.
        l.Area = QStringLiteral("PO");
        l.BackColorGrilla = ControlesSalidaComun::kColorPorteria;
        l.cmdImprimir->setVisible(true);
        l.cmdCargarDatosAlcoholemia->setVisible(true);
        if (!Usuario::Mostrar(&l) || !TeclearRango(l, 0, 1))
            return false;
        if (!Usuario::Pulsar(l.cmdBuscar))
            return false;
        // A departure missing from the list gives row 0, and the helper answers false instead of
        // clicking. The click on column 3 chooses the row that the commands then act on.
        const int fila = Fila(l.grd, 1, servicioId);
        return fila > 0 && Usuario::ClicCelda(l.grd, 3, fila);
    }

    // The clerk: the gatehouse right, not the special one.
    static void ComoDespachante(Base& b) { b.Ingresar(QStringLiteral("DESPACH")); }

    // The departure's checks and alcohol test as a row of a table sets them:
    // the workshop and cleaning confirmed or not (supplies always), the form
    // absent, printed or controlled with two results, the company's maximum.
    static void FijarSalida(Base& b, const QString& id, bool taller, bool limpieza, const QString& formulario,
                            const QString& resultado1, const QString& resultado2, const QString& maximo)
    {
        // The flags enter the SQL as 1 or 0, so with a false flag the condition for that area
        // matches no row. The statement sets confirmations and never takes one away: it counts on
        // PrepararSalidaAbierta having opened workshop and cleaning before. The gatehouse check is
        // not touched.
        b.Sql(QStringLiteral("UPDATE Servicios_ControlesdeSalida SET Confirmado = 1, UsuarioConfirmacion = 'SUPERV' "
                             "WHERE ServicioId = %1 AND (Area = 'SU' OR (Area = 'TA' AND %2) OR (Area = 'LI' AND %3))")
                  .arg(id, taller ? QStringLiteral("1") : QStringLiteral("0"), limpieza ? QStringLiteral("1") : QStringLiteral("0")));
        // "ninguno" deletes the form and "controlado" records both results, leaving the second one
        // NULL where there is no second driver. Another word, such as "impreso", enters neither
        // branch: the form stays as prepared, without results, and the two result arguments are
        // ignored.
        if (formulario == QLatin1String("ninguno"))
            b.Sql(QStringLiteral("DELETE FROM Servicios_ControlesdeSalida_Alcoholemia WHERE ServicioId = ") + id);
        else if (formulario == QLatin1String("controlado"))
            b.Sql(QStringLiteral("UPDATE Servicios_ControlesdeSalida_Alcoholemia SET Controlado = 1, Resultado1 = %2, "
                                 "Resultado2 = CASE WHEN Conductor2 IS NULL THEN NULL ELSE %3 END WHERE ServicioId = %1")
                      .arg(id, resultado1, resultado2));
        // The maximum is written into the SQL as a number, so it must use a point for decimals, as
        // "0.3". The same stored value is what the gatehouse list, the server and the viewer are
        // tested against.
        b.Sql(QStringLiteral("UPDATE ParametrosGeneralesTrafico SET ValorReal = %1 WHERE Categoria = 'CONT' AND Parametro = 'ALCO'")
                  .arg(maximo));
    }

    // The wall board's gatehouse text of a departure.
    static QString EnElVisor(const QString& id)
    {
        // Each call opens a new viewer, so the text reflects the database at that moment and not
        // an earlier reading. When a step fails the helper returns a phrase in brackets, which
        // appears in the failed comparison and tells which step it was. The text starts with a
        // word of its own before the state, so callers compare what follows the first space.
        frmControlesSalidaVisualizacion v;
        if (!v.Cargar())
            return QStringLiteral("(sin visor)");
        if (!Usuario::Mostrar(&v) || !TeclearRango(v, 0, 1) || !Usuario::Pulsar(v.cmdBuscar))
            return QStringLiteral("(no se buscó)");
        const int fila = Fila(v.grd, 1, id);
        return fila > 0 ? v.grd->GetText(8, fila) : QStringLiteral("(no está)");
    }

    // Gives the gatehouse check as confirmed, user and exception: "0||" is an open check,
    // "1|DESPACH|" one confirmed with nothing passed over, and "1|SUPERV|Taller, Alcoholemia
    // positiva" one confirmed by exception. In SQL a NULL in any of the three would make the whole
    // value NULL.
    static QString Porteria(Base& b, const QString& id)
    {
        return b.Valor(QStringLiteral("SELECT Confirmado || '|' || UsuarioConfirmacion || '|' || Excepcion FROM "
                                      "Servicios_ControlesdeSalida WHERE Area = 'PO' AND ServicioId = ") + id);
    }

    // Three departures of today or tomorrow at RET001 with drivers and a
    // gatehouse check, first in the gatehouse list in this order (their
    // suggested times put at the start of today), without alcohol forms.
    static QStringList PrimerasDePorteria(Base& b)
    {
        // The ids come back joined by commas in order of departure. Skipping empty parts turns an
        // empty answer into an empty list, not a list with one empty id, so the loop below does
        // not run. The callers check that there are three.
        const QStringList ids = b.Valor(QString(
            "SELECT group_concat(ServicioId) FROM (SELECT v.ServicioId FROM ControlesSalida_Salidas v WHERE v.Cabecera = 'RET001' "
            "AND v.Conductores > 0 AND v.PO_Id <> 0 AND v.Fecha BETWEEN " + Pruebas::AhoraSql(0, 1) + " AND datetime(" + Pruebas::HoySql(2) + ") "
            "ORDER BY v.Fecha LIMIT 3)")).split(u',', Qt::SkipEmptyParts);
        for (int i = 0; i < ids.size(); ++i) {
            // The suggested times become 00:01, 00:02 and 00:03 of today, which fixes the order of
            // the three in the gatehouse list. The minute 00:00 stays free, so a test can later
            // move the third one ahead of the first.
            b.Sql(QStringLiteral("UPDATE Servicios_ControlesdeSalida SET Confirmado = 0, UsuarioConfirmacion = '', FechaSugerida = "
                                 "datetime(%1, '+%2 minutes') WHERE Area = 'PO' AND ServicioId = %3")
                      .arg(Pruebas::HoySql(), QString::number(i + 1), ids.at(i)));
            b.Sql(QStringLiteral("DELETE FROM Servicios_ControlesdeSalida_Alcoholemia WHERE ServicioId = ") + ids.at(i));
        }
        return ids;
    }

private slots:
    // The clock procedure is wrapped once for the whole run. The wrapper reads the flag at each
    // call, so a test switches the clock in the middle of its steps without registering anything
    // again.
    void initTestCase()
    {
        Envolver(QStringLiteral("ObtenerFechaActual()"), [](Servidor::Contexto& c) {
            if (!s_relojFijo)
                return true;
            // Answers under the column name DiaHoraActual, and the false that follows keeps the
            // script from giving the real time as a second answer. The hour 23:30 is late enough
            // for a window of hours around it to cross midnight.
            c.Ejecutar(QStringLiteral("SELECT '14/06/2026 23:30:00' AS DiaHoraActual"));
            return false;
        });
    }

    // Qt runs this before each test and each data row, so a test that fails with the clock still
    // fixed does not pass it on to the next one.
    void init()
    {
        s_relojFijo = false;
    }

    void tableroConBloquesDeArea()
    {
        Base b;
        frmControlesSalida t;
        QVERIFY(t.Cargar());
        QVERIFY(t.EsCabeceraDeTrafico);
        for (QPushButton* boton : {t.cmdTaller, t.cmdSuministros, t.cmdLimpieza, t.cmdPorteria, t.cmdBuscar, t.cmdImprimir,
                                   t.cmdModificar})
            QVERIFY2(boton->isEnabled(), qPrintable(boton->objectName()));
        QVERIFY(t.cboCabTrafico->currentText().startsWith(QLatin1String("RET001")));
        // The default window: two hours back from the hour, to eight hours ahead.
        const QDateTime desde = t.DiaHoraActual.addSecs(-2 * 3600);
        // The date is compared with the shifted moment and not with today: at 01:10 two hours back
        // is 23:10 of the day before, so the window must start yesterday at 23:00. The minutes are
        // dropped, as from 16:45 to 14:45 and then 14:00.
        QCOMPARE(t.txtFechaDesde->Fecha(), desde.date());
        QCOMPARE(t.txtHoraDesde->Hora(), QTime(desde.time().hour(), 0));
        QCOMPARE(t.txtHoraHasta->Hora().minute(), 59);
        QCOMPARE(t.grd->MaxCols(), 27);
        // The board opens empty: loading fills the combos and the range, and rows come with a
        // search.
        QCOMPARE(t.grd->MaxRows(), 0);

        Buscar(t);
        QVERIFY2(t.grd->MaxRows() > 10, qPrintable(Pruebas::TextosMostrados().join('\n')));
        const QStringList cabeceras{"ID", "Empresa", "Servicio", "Fecha", "Origen", "Emp. U.", "Unidad", "Taller",
                                    "Confirm.", "Hora Confirmación", "Usuario", "Suministros"};
        // Row 0 holds the headings. Columns count from 1 and the list from 0, hence the col - 1.
        for (int col = 1; col <= cabeceras.size(); ++col)
            QCOMPARE(t.grd->GetText(col, 0), cabeceras.at(col - 1));
        QCOMPARE(t.grd->GetText(20, 0), QStringLiteral("Portería"));
        for (int col : {1, 24, 25, 26, 27})
            QVERIFY(t.grd->ColHidden(col));
        // One colour for each area, in the order of the blocks on the board: workshop, supplies,
        // cleaning and gatehouse. The block of an area starts at column 8 + 4 * area, which gives
        // 8 to 11, 12 to 15, 16 to 19 and 20 to 23; the heading "Portería" at column 20 agrees
        // with the last one.
        const QColor colores[] = {QColor(192, 255, 255), QColor(255, 192, 192), QColor(192, 255, 192), QColor(255, 255, 192)};
        for (int area = 0; area < 4; ++area)
            for (int col = 8 + 4 * area; col < 12 + 4 * area; ++col)
                QCOMPARE(t.grd->Efectivo(col, t.grd->MaxRows()).fondo, colores[area]);
        // Column 7, the last before the blocks, has no background of its own, so the area colours
        // do not spill to the left.
        QVERIFY(!t.grd->Efectivo(7, 1).fondo.isValid());
        // The confirmation shows as a check box that cannot be ticked on the board: confirming
        // belongs to the area lists.
        QCOMPARE(t.grd->Efectivo(9, 1).tipo, TipoCelda::Casilla);
        QVERIFY(t.grd->Efectivo(9, 1).bloqueada);
        // The row of a departure without checks carries the key 0 in its area columns.
        const QString sinControles = b.Valor(QString(
            "SELECT ServicioId FROM ControlesSalida_Salidas WHERE Cabecera = 'RET001' AND TA_Id = 0 "
            "AND Fecha BETWEEN datetime(" + Pruebas::HoySql() + ") AND datetime(" + Pruebas::HoySql(2) + ") "
            "ORDER BY Fecha LIMIT 1"));
        const int fila = Fila(t.grd, 1, sinControles);
        QVERIFY(fila > 0);
        // The visible time of an area without a check is blank, while its hidden key column holds
        // "0" and not an empty text. The check editor relies on the same "0", as editorSinHorarios
        // shows, to know that an area has no check yet.
        QCOMPARE(t.grd->GetText(8, fila), QString());
        QCOMPARE(t.grd->GetText(24, fila), QStringLiteral("0"));
        // Scrolled to the gatehouse at its far right, the board still shows whose departures they are.
        QVERIFY(t.grd->horizontalScrollBar()->maximum() > 0);
        t.grd->horizontalScrollBar()->setValue(t.grd->horizontalScrollBar()->maximum());
        Usuario::Asentar();
        // The company and the service must stay inside the viewport at the same time as the
        // gatehouse column. The last pixel of a cell is x + ancho - 1, which is how QRect counts
        // its right edge, so a cell that ends exactly at the edge passes.
        for (int col : {frmControlesSalida::kColEmpresa, frmControlesSalida::kColServicio, frmControlesSalida::kColPorteria}) {
            int x = 0, y = 0, ancho = 0, alto = 0;
            QVERIFY(t.grd->GetCellPos(col, 1, &x, &y, &ancho, &alto));
            QVERIFY2(x >= t.grd->viewport()->geometry().left() && x + ancho - 1 <= t.grd->viewport()->geometry().right(),
                     qPrintable(QStringLiteral("column %1 at %2..%3").arg(col).arg(x).arg(x + ancho - 1)));
        }
    }


    // Each control of a departure window has a letter of its own: two on one
    // letter make Alt only move between them.
    void cadaControlConSuLetra_data()
    {
        QTest::addColumn<QString>("ventana");
        // Each name is a row and also selects the branch that builds the window in the test. A new
        // window needs both: a name without its branch falls into the last else and would check
        // the suggested-times editor again.
        for (const char* v : {"frmControlesSalida", "frmControlesSalidaPorArea", "frmControlesSalidaAlcGrilla",
                              "frmControlesSalidaVisualizacion", "frmControlesSalida_Editar",
                              "frmControlesSalidaTiempoSugerido", "frmControlesSalidaTiempoSugeridoABM"})
            QTest::newRow(v) << QString::fromLatin1(v);
    }

    // Builds the window named by the row, shows it and requires each letter to reach a single
    // control. The windows have different types, so they are held through their common base
    // Ventana.
    void cadaControlConSuLetra()
    {
        QFETCH(QString, ventana);
        Base b;
        std::unique_ptr<Ventana> w;
        if (ventana == QLatin1String("frmControlesSalida"))
            w = std::make_unique<frmControlesSalida>();
        else if (ventana == QLatin1String("frmControlesSalidaPorArea")) {
            // The gatehouse list is built through a pointer of its own type, because Area and the
            // buttons are not members of the base. The two buttons are made visible so that their
            // letters take part, and the pointer is then handed to w, which deletes it.
            auto* l = new frmControlesSalidaPorArea;
            l->Area = QStringLiteral("PO");
            l->cmdImprimir->setVisible(true);
            l->cmdCargarDatosAlcoholemia->setVisible(true);
            w.reset(l);
        } else if (ventana == QLatin1String("frmControlesSalidaAlcGrilla"))
            w = std::make_unique<frmControlesSalidaAlcGrilla>();
        else if (ventana == QLatin1String("frmControlesSalidaVisualizacion"))
            w = std::make_unique<frmControlesSalidaVisualizacion>();
        else if (ventana == QLatin1String("frmControlesSalida_Editar"))
            w = std::make_unique<frmControlesSalida_Editar>();
        else if (ventana == QLatin1String("frmControlesSalidaTiempoSugerido"))
            w = std::make_unique<frmControlesSalidaTiempoSugerido>();
        else {
            // The editor gets the operation and the record's Id before it is shown, since it loads
            // by them.
            auto* e = new frmControlesSalidaTiempoSugeridoABM;
            e->TipoOperacion = 1;
            e->Id = 1;
            w.reset(e);
        }
        QVERIFY(Usuario::Mostrar(w.get()));
        const QMap<QString, QStringList> letras = Letras(w.get());
        // An empty map would let the loop below pass without checking anything.
        QVERIFY(!letras.isEmpty());
        for (auto it = letras.cbegin(); it != letras.cend(); ++it)
            QVERIFY2(it.value().size() == 1, qPrintable(it.key() + QStringLiteral(": ") + it.value().join(QStringLiteral(", "))));
    }

    // On the gatehouse list Alt+H goes to the to-date and the alcohol-test
    // list has a letter of its own.
    void altHastaYDatosAlcoholemia()
    {
        Base b;
        frmControlesSalidaPorArea l;
        l.Area = QStringLiteral("PO");
        l.cmdImprimir->setVisible(true);
        l.cmdCargarDatosAlcoholemia->setVisible(true);
        QVERIFY(Usuario::Mostrar(&l));
        // The focus starts in the from-date, so Alt+H is seen to move it: a letter that did
        // nothing would leave it where it was.
        QVERIFY(Usuario::Clic(l.txtFechaDesde));
        QVERIFY(Usuario::Tecla(QKeySequence(QStringLiteral("Alt+H"))));
        QCOMPARE(Usuario::Foco(), l.txtFechaHasta);
        QVERIFY(Usuario::Tecla(QKeySequence(QStringLiteral("Alt+R"))));
        QCOMPARE(Usuario::Foco(), l.cboCabTrafico);
        bool abierta = false;
        // Opening the alcohol-test list blocks the press until that window closes. The hook is
        // therefore queued first, notes that the window opened and closes it; without the close
        // the press would not return.
        Plataforma::GanchoModal::Guionar("frmControlesSalidaAlcGrilla", [&](QWidget* w) {
            abierta = true;
            static_cast<QDialog*>(w)->close();
        });
        QVERIFY(Usuario::PulsarConLetra(l.cmdCargarDatosAlcoholemia));
        QVERIFY(abierta);
        // Neither the letters nor the opened list brought up a message.
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
    }

    // The from-date is today at 18:00 in all the rows, and dias and horaHasta place the end. An
    // empty message means that the search is accepted.
    void busquedaRechazada_data()
    {
        QTest::addColumn<int>("dias");
        QTest::addColumn<QString>("horaHasta");
        QTest::addColumn<bool>("sinCabecera");
        QTest::addColumn<QString>("mensaje");
        // The limit is on dates, not on hours elapsed: this end is 78 hours after the start and is
        // refused, while the row "tres días" ends after 77 hours and 59 minutes and is accepted,
        // though both are past 72 hours.
        QTest::newRow("cuatro días") << 4 << "00:00" << false << "El rango de fechas no puede ser mayor a 3 días.";
        QTest::newRow("hasta antes") << 0 << "08:00" << false << "Fecha Desde no puede ser mayor a Fecha Hasta.";
        QTest::newRow("hasta un minuto antes") << 0 << "17:59" << false << "Fecha Desde no puede ser mayor a Fecha Hasta.";
        // An end equal to the start is a valid range of no length; one minute less, 17:59, is
        // refused by the row above.
        QTest::newRow("hasta igual a desde") << 0 << "18:00" << false << "";
        QTest::newRow("sin cabecera") << 1 << "08:00" << true << "Debe seleccionar una cabecera de tráfico.";
        QTest::newRow("tres días") << 3 << "23:59" << false << "";
    }

    // Types the range field by field, since TeclearRango fixes the hours at 00:00 and 23:59. For
    // the row without head office the combo's text is erased with the keyboard and the field is
    // left with Tab before searching.
    void busquedaRechazada()
    {
        QFETCH(int, dias);
        QFETCH(QString, horaHasta);
        QFETCH(bool, sinCabecera);
        QFETCH(QString, mensaje);
        Base b;
        frmControlesSalida t;
        QVERIFY(t.Cargar());
        QVERIFY(Usuario::Mostrar(&t));
        const QDate hoy = t.DiaHoraActual.date();
        QVERIFY(Usuario::Completar(t.txtFechaDesde, hoy.toString(QStringLiteral("dd/MM/yyyy"))));
        QVERIFY(Usuario::Completar(t.txtHoraDesde, QStringLiteral("18:00")));
        QVERIFY(Usuario::Completar(t.txtFechaHasta, hoy.addDays(dias).toString(QStringLiteral("dd/MM/yyyy"))));
        QVERIFY(Usuario::Completar(t.txtHoraHasta, horaHasta));
        // The head office's text erased.
        if (sinCabecera)
            QVERIFY(Usuario::Clic(t.cboCabTrafico->lineEdit()) && Usuario::Tecla(QKeySequence(Qt::Key_End))
                    && Usuario::Tecla(QKeySequence(Qt::SHIFT | Qt::Key_Home)) && Usuario::Tecla(QKeySequence(Qt::Key_Delete))
                    && Usuario::Tab());
        Pruebas::LimpiarGanchos();
        QVERIFY(Usuario::Pulsar(t.cmdBuscar));
        // The texts are joined, so that no message at all gives an empty string and equals the
        // empty expected message of the accepted rows.
        QCOMPARE(Pruebas::TextosMostrados().join('\n'), mensaje);
        // The search arguments are kept only by an accepted search. The board repeats its last
        // search from them, so a refused one must not leave any.
        QCOMPARE(t.UltimaBusqueda.has_value(), mensaje.isEmpty());
        // Printing takes five days and more.
        if (dias == 4) {
            // The range is the same one the search has just refused. The report opens without a
            // message, which shows that the three-day check belongs to the search and not to the
            // print.
            Pruebas::LimpiarGanchos();
            QVERIFY(Usuario::Pulsar(t.cmdImprimir));
            QCOMPARE(Pruebas::TextosMostrados(), QStringList());
            QCOMPARE(QFileInfo(b.control.ReportFileName).fileName(), QStringLiteral("Servicios_HorariosSugeridos.rpt"));
            // The report receives the head office as "RET", without the number of "RET001", and
            // the user through a formula.
            QCOMPARE(b.control.StoredProcParam[1], QStringLiteral("RET"));
            QCOMPARE(b.control.Formulas[0], QStringLiteral("fUsuario = 'Usuario: SUPERV'"));
        }
    }

    // Changes one time in the editor opened from the board and proves that the other three areas
    // keep theirs. The departure chosen has workshop and cleaning open and supplies confirmed, so
    // the editor shows both editable and read-only times.
    void editorEnviaSoloLoCambiado()
    {
        Base b;
        const QString id = b.Valor(QString(
            "SELECT ServicioId FROM ControlesSalida_Salidas WHERE Cabecera = 'RET001' AND TA_Id <> 0 AND TA_Conf = 0 "
            "AND SU_Conf = 1 AND LI_Conf = 0 AND Fecha BETWEEN datetime(" + Pruebas::HoySql() + ") "
            "AND datetime(" + Pruebas::HoySql(2) + ") ORDER BY Fecha LIMIT 1"));
        QVERIFY2(!id.isEmpty(), "The demo has no RET001 departure in the next two days with those confirmations");
        // Takes each area with its suggested time in one text, ordered by area, so the copy taken
        // after saving can be compared piece by piece: LI, PO, SU and TA.
        const QString antes = b.Valor(QStringLiteral("SELECT group_concat(Area || FechaSugerida, ';') FROM "
                                                     "(SELECT * FROM Servicios_ControlesdeSalida WHERE ServicioId = ")
                                      + id + QStringLiteral(" ORDER BY Area)"));
        frmControlesSalida t;
        QVERIFY(t.Cargar());
        Buscar(t);
        const int fila = Fila(t.grd, 1, id);
        QVERIFY(fila > 0);
        QVERIFY(Usuario::ClicCelda(t.grd, 3, fila));
        // The checks inside the hook return from the lambda alone, and a hook that is never called
        // checks nothing. This flag proves that the editor opened and was shown.
        bool visto = false;
        Plataforma::GanchoModal::Guionar("frmControlesSalida_Editar", [&](QWidget* w) {
            auto* e = static_cast<frmControlesSalida_Editar*>(w);
            QVERIFY(Usuario::Mostrar(e));
            visto = true;
            // The confirmed supplies check is read-only; the cleaning box ticked keeps its time unsent.
            QVERIFY(!e->fpHoraSuministros->isEnabled());
            QVERIFY(e->fpHoraTaller->isEnabled());
            // The digits 0307 fill the hour field as 03:07. Tab leaves the field, so the value is
            // taken before the save is pressed.
            QVERIFY(Usuario::EscribirSobre(e->fpHoraTaller, QStringLiteral("0307")) && Usuario::Tab());
            QVERIFY(Usuario::Pulsar(e->chkConfirmadoLimpieza));
            // Ticking the cleaning box may leave its time open for typing. If it does, another
            // time is typed on purpose: the comparison after saving still requires the stored
            // cleaning time to be the old one.
            if (e->fpHoraLimpieza->isEnabled())
                QVERIFY(Usuario::EscribirSobre(e->fpHoraLimpieza, QStringLiteral("0308")) && Usuario::Tab());
            QVERIFY(Usuario::Pulsar(e->B_Grabar));
        });
        QVERIFY(Usuario::Pulsar(t.cmdModificar));
        QVERIFY(visto);
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{QStringLiteral("Los datos de grabaron exitosamente")});
        const QString despues = b.Valor(QStringLiteral("SELECT group_concat(Area || FechaSugerida, ';') FROM "
                                                       "(SELECT * FROM Servicios_ControlesdeSalida WHERE ServicioId = ")
                                        + id + QStringLiteral(" ORDER BY Area)"));
        QStringList a = antes.split(';'), d = despues.split(';');
        // Four pieces means one for each area. A check without a suggested time would give NULL,
        // which group_concat leaves out, and the count would fall short.
        QCOMPARE(d.size(), 4);
        for (int i = 0; i < 4; ++i) {
            if (d.at(i).startsWith(QLatin1String("TA")))
                QVERIFY2(d.at(i).endsWith(QLatin1String("03:07:00")), qPrintable(d.at(i)));
            else
                QCOMPARE(d.at(i), a.at(i));
        }
        // The board searched again: the new time shows.
        QVERIFY(t.grd->GetText(8, Fila(t.grd, 1, id)).endsWith(QLatin1String("03:07")));

        // The server keeps a confirmed check's time whoever asks.
        const QString confirmado = b.Valor(QStringLiteral("SELECT ControlId FROM Servicios_ControlesdeSalida WHERE ServicioId = ")
                                           + id + QStringLiteral(" AND Area = 'SU'"));
        Pruebas::LimpiarGanchos();
        // Calls the procedure directly, past the editor that would keep the field closed. The
        // arguments go in order: the check's key, the new time, the head office, the area, the
        // departure and the user. The answer -1 together with the message shows that the server
        // itself refuses a confirmed check.
        QCOMPARE(b.app.EjecutarSQL(Llamada(QStringLiteral("ControlesSalida_Grabar"))
                                       .Texto(confirmado)
                                       .FechaHora(QDateTime(QDate(2026, 6, 14), QTime(1, 0)))
                                       .Texto(QStringLiteral("RET001"))
                                       .Texto(QStringLiteral("SU"))
                                       .Texto(id)
                                       .Texto(QStringLiteral("SUPERV"))),
                 -1);
        QVERIFY(Pruebas::TextosMostrados().join(' ').contains(QLatin1String("ya fue confirmado")));
    }

    // Opens the editor by itself for a departure that has no checks, filling the fields that the
    // board would pass. One window is used twice, first cancelled and then accepted.
    void editorSinHorarios()
    {
        Base b;
        frmControlesSalida_Editar e;
        e.Fecha = QStringLiteral("14/06/2026 16:45");
        e.ServicioID = b.Valor(QStringLiteral("SELECT min(ServicioId) FROM ControlesSalida_Salidas WHERE TA_Id = 0"));
        e.CabeceraTrafico = QStringLiteral("RET001 Tráfico Retiro");
        // The key "0" tells the editor that the area has no check yet, so saving must create it
        // and not change one.
        e.TallerID = e.SuministrosID = e.LimpiezaID = e.PorteriaID = QStringLiteral("0");
        QVERIFY(e.Cargar());
        // With nothing suggested, the fields propose the departure's own date and time: 14/06/2026
        // 16:45 is split into the date field and the hour field.
        QCOMPARE(e.fpFechaTaller->Value(), QStringLiteral("14/06/2026"));
        QCOMPARE(e.fpHoraPorteria->Value(), QStringLiteral("16:45"));
        // Nothing suggested and nothing touched: Cancelar asks nothing.
        QVERIFY(Usuario::Mostrar(&e));
        QVERIFY(Usuario::Pulsar(e.B_Cancelar));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
        QVERIFY(!e.isVisible());
        // Aceptar sends the four areas with the departure's time.
        QVERIFY(Usuario::Mostrar(&e));
        QVERIFY(Usuario::Pulsar(e.B_Grabar));
        // The four areas were sent though nobody typed in them. The count includes only rows with
        // the exact proposed time, so an area missing or stored with another time gives fewer than
        // 4.
        QCOMPARE(b.Valor(QStringLiteral("SELECT count(*) FROM Servicios_ControlesdeSalida WHERE ServicioId = ") + e.ServicioID
                         + QStringLiteral(" AND FechaSugerida = '2026-06-14 16:45:00'")),
                 QStringLiteral("4"));
    }

    // A refused suggested time (the second of three areas sent) stores none
    // of them: the editor stays open with what was typed, the server's
    // message the only one; pressed again once the server takes it, all are
    // stored and the editor closes.
    void horasSugeridasRechazadas()
    {
        Base b;
        const QString id = PrepararSalidaAbierta(b);
        QVERIFY(!id.isEmpty());
        const QString horas = QStringLiteral("SELECT group_concat(Area || ' ' || FechaSugerida, ';') FROM (SELECT * FROM "
                                             "Servicios_ControlesdeSalida WHERE ServicioId = ") + id + QStringLiteral(" ORDER BY Area)");
        // The state before saving, in one text for all the areas. After the refusal it must be
        // equal to the letter, which also covers the area whose call had been accepted.
        const QString antes = b.Valor(horas);
        // Gives the key of an area's check, which the board would read from its hidden columns.
        const auto control = [&](const char* area) {
            return b.Valor(QStringLiteral("SELECT ControlId FROM Servicios_ControlesdeSalida WHERE Area = '%1' AND ServicioId = %2")
                               .arg(QLatin1String(area), id));
        };
        frmControlesSalida_Editar e;
        e.ServicioID = id;
        e.Fecha = b.Valor(QStringLiteral("SELECT strftime('%d/%m/%Y %H:%M', Fecha) FROM ControlesSalida_Salidas WHERE ServicioId = ") + id);
        e.CabeceraTrafico = QStringLiteral("RET001 Tráfico Retiro");
        e.TallerID = control("TA");
        e.SuministrosID = control("SU");
        e.LimpiezaID = control("LI");
        e.PorteriaID = control("PO");
        // Agrees with the supplies check that PrepararSalidaAbierta confirmed. It keeps that area
        // out of the save, so three calls are due: workshop, cleaning and gatehouse.
        e.confirmadoSuministros = true;
        QVERIFY(e.Cargar());
        QVERIFY(Usuario::Mostrar(&e));
        QVERIFY(Usuario::EscribirSobre(e.fpHoraTaller, QStringLiteral("0307")));
        QVERIFY(Usuario::Tab());
        QVERIFY(Usuario::EscribirSobre(e.fpHoraLimpieza, QStringLiteral("0308")));
        QVERIFY(Usuario::Tab());
        QCOMPARE(e.fpHoraTaller->Value(), QStringLiteral("03:07"));
        {
            // The refusal lasts for this block. The same button is pressed again after it, when
            // the procedure works as usual.
            RechazoServidor r(QStringLiteral("ControlesSalida_Grabar"), QStringLiteral("Otro usuario cambió el control"),
                              RechazoServidor::Forma::Error);
            // The first call succeeds and the second is refused, so there is something stored to
            // undo. The count of 2 below shows that the third area is not sent after the refusal.
            r.DesdeLaLlamada(2);
            Pruebas::LimpiarGanchos();
            QVERIFY(Usuario::Pulsar(e.B_Grabar));
            QCOMPARE(r.Llamadas(), 2);
            QCOMPARE(Pruebas::TextosMostrados(), QStringList{QStringLiteral("Otro usuario cambió el control")});
            QVERIFY(e.isVisible());
            QCOMPARE(e.fpHoraTaller->Value(), QStringLiteral("03:07"));
            QCOMPARE(e.fpHoraLimpieza->Value(), QStringLiteral("03:08"));
            // The time accepted by the first call is gone too: the three calls stand or fall
            // together.
            QCOMPARE(b.Valor(horas), antes);
        }
        Pruebas::LimpiarGanchos();
        QVERIFY(Usuario::Pulsar(e.B_Grabar));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{QStringLiteral("Los datos de grabaron exitosamente")});
        QTRY_VERIFY(!e.isVisible());
        const QString despues = b.Valor(horas);
        QVERIFY2(despues.contains(QLatin1String("TA ")) && despues.contains(QLatin1String("03:07:00"))
                     && despues.contains(QLatin1String("03:08:00")),
                 qPrintable(despues));
    }

    // The drivers' results refused by the server: the form annulled
    // meanwhile, the rights taken away meanwhile, or a failed call. The
    // refusal is the only message, the results stay typed in the editor to
    // try again, nothing is recorded.
    void resultadosAlcoholemiaRechazados_data()
    {
        // The change is SQL run at the moment of saving, with %1 standing for the form's number.
        // An empty change makes the call itself fail with the given message.
        QTest::addColumn<QString>("cambio");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("anulado entretanto") << "UPDATE Servicios_ControlesdeSalida_Alcoholemia SET Anulado = 1 WHERE AlcoholemiaId = %1"
                                            << "El formulario de alcoholemia no existe o fue anulado.";
        QTest::newRow("sin los permisos") << "DELETE FROM ControlesSalida_Permisos WHERE Empresa = 'ZOL' AND Legajo = 1001 AND Permiso IN "
                                             "('CargarDatos', 'EspecialEditar')"
                                          << "No tiene permiso para cargar datos de alcoholemia.";
        QTest::newRow("falla la sentencia") << "" << "Se perdió la conexión con el servidor";
    }
    // Loads the editor while the form is still valid, types a result and lets the server refuse it
    // at the last step. What is checked afterwards is the window, the message and the row of the
    // form.
    void resultadosAlcoholemiaRechazados()
    {
        QFETCH(QString, cambio);
        QFETCH(QString, mensaje);
        Base b;
        const QString id = PrepararSalidaAbierta(b);
        QVERIFY2(!id.isEmpty(), "ninguna salida de hoy o mañana en la demo");
        const QString formulario = b.Valor(
            QStringLiteral("SELECT AlcoholemiaId FROM Servicios_ControlesdeSalida_Alcoholemia WHERE Anulado = 0 AND ServicioId = ") + id);
        frmControlesSalidaAlcGrilla_Editar e;
        e.FormularioID = formulario;
        e.Conductor1Id = b.Valor(QStringLiteral("SELECT Chofer1 FROM Servicios WHERE ServicioId = ") + id);
        // "0" stands for no second driver, so one result is enough to save.
        e.Conductor2Id = QStringLiteral("0");
        QVERIFY(e.Cargar());
        QVERIFY(Usuario::Mostrar(&e));
        QVERIFY(Usuario::Completar(e.fpResultado1, QStringLiteral("0.12")));
        // Created once the editor has loaded, so the window works from data that was right when it
        // was read. The replacement is done on a copy of the text, as the fetched value is const.
        const RechazoOCambio r(b.servidor, QStringLiteral("ControlesSalida_Alcoholemia_Grabar"),
                               QString(cambio).replace(QStringLiteral("%1"), formulario), mensaje);
        Pruebas::LimpiarGanchos();
        // Saving asks for the number of the paper form. The hook types the right one, so that the
        // refusal comes from the server and not from the number check, which salidaQuedaLista
        // covers.
        Plataforma::GanchoModal::Guionar("InputBox", [&](QWidget* caja) {
            static_cast<QInputDialog*>(caja)->setTextValue(formulario);
            static_cast<QInputDialog*>(caja)->accept();
        });
        QVERIFY(Usuario::Pulsar(e.B_Agregar));
        // Confirms that the procedure was really called. Otherwise a refusal by the window itself
        // could be taken for the server's.
        QVERIFY(r.Alcanzado());
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
        QVERIFY(e.isVisible());
        QCOMPARE(e.fpResultado1->Valor(), 0.12);
        // "0|" means a form not controlled and without a result; coalesce turns the NULL result
        // into an empty text, since a NULL would blank the whole value.
        QCOMPARE(b.Valor(QStringLiteral("SELECT Controlado || '|' || coalesce(Resultado1, '') FROM "
                                        "Servicios_ControlesdeSalida_Alcoholemia WHERE AlcoholemiaId = ") + formulario),
                 QStringLiteral("0|"));
    }

    // The two drivers' results typed on both sides of the company's maximum
    // (CONT/ALCO) and of the fields' bounds: recorded as typed, and the wall
    // board holds the departure ready or says the test is positive; a result
    // past 100 is refused as its field is left, with the bound named.
    void losResultadosTecleadosContraElMaximo_data()
    {
        // The maximum is inclusive: 0.30 against 0.3 is ready and 0.31 is positive. Either driver
        // is enough to make the test positive, so the rows put the excess once on the second and
        // once on the first. With a maximum of 0, a result of 0 passes and 0.01 does not.
        QTest::addColumn<QString>("maximo");
        QTest::addColumn<QString>("resultado1");
        QTest::addColumn<QString>("resultado2");
        QTest::addColumn<QString>("visor");   // "-": the second result refused by its field
        QTest::newRow("los dos en el máximo") << "0.3" << "0.30" << "0.30" << "Lista";
        QTest::newRow("el segundo un centésimo más") << "0.3" << "0.30" << "0.31" << "Falta: Alcoholemia positiva";
        QTest::newRow("el primero un centésimo más") << "0.3" << "0.31" << "0" << "Falta: Alcoholemia positiva";
        QTest::newRow("máximo cero, los dos en cero") << "0" << "0" << "0" << "Lista";
        QTest::newRow("máximo cero, el segundo 0.01") << "0" << "0" << "0.01" << "Falta: Alcoholemia positiva";
        QTest::newRow("el mayor resultado") << "0.3" << "0" << "100" << "Falta: Alcoholemia positiva";
        QTest::newRow("uno más que el mayor") << "0.3" << "0" << "100.01" << "-";
    }
    // Records the two results through the editor and reads them twice: from the form's row and
    // from the viewer's text. For the row marked "-" it stops earlier, at the field that refuses
    // the number.
    void losResultadosTecleadosContraElMaximo()
    {
        QFETCH(QString, maximo);
        QFETCH(QString, resultado1);
        QFETCH(QString, resultado2);
        QFETCH(QString, visor);
        Base b;
        const QString id = PrepararSalidaAbierta(b);
        QVERIFY2(!id.isEmpty(), "ninguna salida de hoy o mañana en la demo");
        // A second driver for the departure and its form, and every other check confirmed.
        const QString segundo = b.Valor(QStringLiteral("SELECT min(Legajo) FROM Personal WHERE Empresa = 'ZOL' AND Legajo <> "
                                                       "(SELECT Chofer1 FROM Servicios WHERE ServicioId = %1)").arg(id));
        QVERIFY2(!segundo.isEmpty(), "the demo has a single driver of ZOL");
        // The second driver goes to the service and also to the form, which copied its drivers
        // when it was prepared. With the service alone changed, the form would still have one
        // driver.
        b.Sql(QStringLiteral("UPDATE Servicios SET Chofer2 = %1 WHERE ServicioId = %2").arg(segundo, id));
        b.Sql(QStringLiteral("UPDATE Servicios_ControlesdeSalida_Alcoholemia SET Conductor2 = %1 WHERE Anulado = 0 AND ServicioId = %2")
                  .arg(segundo, id));
        // The form stays printed and without results, since the editor is what records them here.
        // Workshop and cleaning are confirmed so that the alcohol test is the one thing that
        // decides the viewer's text.
        FijarSalida(b, id, true, true, QStringLiteral("impreso"), QString(), QString(), maximo);
        const QString formulario = b.Valor(
            QStringLiteral("SELECT AlcoholemiaId FROM Servicios_ControlesdeSalida_Alcoholemia WHERE Anulado = 0 AND ServicioId = ") + id);
        frmControlesSalidaAlcGrilla_Editar e;
        e.FormularioID = formulario;
        e.Conductor1Id = b.Valor(QStringLiteral("SELECT Chofer1 FROM Servicios WHERE ServicioId = ") + id);
        e.Conductor2Id = segundo;
        QVERIFY(e.Cargar());
        QVERIFY(Usuario::Mostrar(&e));
        // The second field opens because the editor was given a second driver.
        QVERIFY(e.fpResultado2->isEnabled());
        QVERIFY(Usuario::Completar(e.fpResultado1, resultado1));
        // The second result is typed and left in two steps, because leaving the field is where a
        // number past its bound is refused.
        QVERIFY(Usuario::Escribir(e.fpResultado2, resultado2));
        QVERIFY(Usuario::Tab());
        if (visor == QLatin1String("-")) {
            const QStringList textos = Pruebas::TomarTextosMostrados();
            // One message, which names the bound of 100; the focus then stays in the field.
            // Pressing the save button does not get around it: the editor stays open and the form
            // is still not controlled.
            QVERIFY2(textos.size() == 1 && textos.first().contains(QStringLiteral("100")), qPrintable(textos.join(u'|')));
            QVERIFY(e.fpResultado2->hasFocus());
            QVERIFY(Usuario::Pulsar(e.B_Agregar));
            QVERIFY(e.isVisible());
            QCOMPARE(b.Valor(QStringLiteral("SELECT Controlado FROM Servicios_ControlesdeSalida_Alcoholemia WHERE AlcoholemiaId = ")
                             + formulario),
                     QStringLiteral("0"));
            return;
        }
        QVERIFY(Pruebas::TomarTextosMostrados().isEmpty());
        Plataforma::GanchoModal::Guionar("InputBox", [&](QWidget* caja) {
            static_cast<QInputDialog*>(caja)->setTextValue(formulario);
            static_cast<QInputDialog*>(caja)->accept();
        });
        QVERIFY(Usuario::Pulsar(e.B_Agregar));
        QVERIFY2(!e.isVisible(), qPrintable(Pruebas::TextosMostrados().join(u'|')));
        // Both results are written with two decimals on each side of the comparison, so 0.3 and
        // 0.30 are the same text. For 0.30 and 0.31 the expected value is "1|0.30|0.31".
        QCOMPARE(b.Valor(QStringLiteral("SELECT Controlado || '|' || printf('%.2f|%.2f', Resultado1, Resultado2) FROM "
                                        "Servicios_ControlesdeSalida_Alcoholemia WHERE AlcoholemiaId = ") + formulario),
                 QStringLiteral("1|%1|%2").arg(resultado1.toDouble(), 0, 'f', 2).arg(resultado2.toDouble(), 0, 'f', 2));
        // section(' ', 1) drops the first word and keeps all the rest, so "Falta: Alcoholemia
        // positiva" stays whole.
        QCOMPARE(EnElVisor(id).section(' ', 1), visor);
    }

    // A departure's road to "Lista": workshop and cleaning confirmed in their
    // lists, the driver's result recorded against the form's number.
    void salidaQuedaLista()
    {
        Base b;
        const QString id = PrepararSalidaAbierta(b);
        QVERIFY2(!id.isEmpty(), "ninguna salida de hoy o mañana en la demo");
        frmControlesSalida t;
        QVERIFY(t.Cargar());
        Buscar(t);
        // The same steps run for workshop and cleaning; the board's button is what decides the
        // area of the list that opens. The flag is new in each round, so the second one cannot
        // pass on the first one's window.
        for (const char* area : {"TA", "LI"}) {
            bool confirmada = false;
            Plataforma::GanchoModal::Guionar("frmControlesSalidaPorArea", [&](QWidget* w) {
                auto* l = static_cast<frmControlesSalidaPorArea*>(w);
                QVERIFY(Usuario::Mostrar(l));
                // Column 14 is hidden in these two lists. formularioAlcoholemia checks the other
                // side, that the gatehouse list shows it.
                QCOMPARE(l->grd->ColHidden(14), true);
                QVERIFY(Usuario::Pulsar(l->cmdBuscar));
                const int fila = Fila(l->grd, 1, id);
                QVERIFY(fila > 0);
                QVERIFY(Usuario::ClicCelda(l->grd, 3, fila));
                // The answer is queued before the press, as the question appears while the press
                // is still running.
                Plataforma::GanchoMensajes::Responder(vb::vbYes);
                QVERIFY(Usuario::Pulsar(l->cmdConfirmar));
                confirmada = true;
            });
            QVERIFY(Usuario::Pulsar(QString::fromLatin1(area) == QLatin1String("TA") ? t.cmdTaller : t.cmdLimpieza));
            QVERIFY(confirmada);
            QVERIFY2(Pruebas::TextosMostrados().contains(QStringLiteral("La salida se confirmó con éxito.")),
                     qPrintable(Pruebas::TextosMostrados().join('\n')));
            // Takes away the success message of this round, which would otherwise satisfy the
            // check of the next one.
            Pruebas::LimpiarGanchos();
        }
        // Both checks are confirmed in the name of the signed-in user. The subquery orders by
        // area, so LI comes before TA.
        QCOMPARE(b.Valor(QStringLiteral("SELECT group_concat(Area || Confirmado || UsuarioConfirmacion) FROM "
                                        "(SELECT * FROM Servicios_ControlesdeSalida WHERE ServicioId = ")
                         + id + QStringLiteral(" AND Area IN ('TA', 'LI') ORDER BY Area)")),
                 QStringLiteral("LI1SUPERV,TA1SUPERV"));
        // The board searched again with its last arguments.
        QCOMPARE(t.grd->GetText(9, Fila(t.grd, 1, id)), QStringLiteral("1"));

        // The gatehouse's alcohol-test list: a wrong number, then the form's.
        const QString formulario = b.Valor(
            QStringLiteral("SELECT AlcoholemiaId FROM Servicios_ControlesdeSalida_Alcoholemia WHERE Anulado = 0 AND ServicioId = ") + id);
        // This list is opened by itself, with dates up to the day after tomorrow. Its hours are
        // left as the window proposes them.
        frmControlesSalidaAlcGrilla alc;
        QVERIFY(alc.Cargar());
        QVERIFY(Usuario::Mostrar(&alc));
        QVERIFY(Usuario::Completar(alc.txtFechaDesde, t.DiaHoraActual.date().toString(QStringLiteral("dd/MM/yyyy"))));
        QVERIFY(Usuario::Completar(alc.txtFechaHasta, t.DiaHoraActual.date().addDays(2).toString(QStringLiteral("dd/MM/yyyy"))));
        QVERIFY(Usuario::Pulsar(alc.cmdBuscar));
        const int fila = Fila(alc.grd, 1, formulario);
        QVERIFY(fila > 0);
        QVERIFY(!alc.grd->ColHidden(16));
        // Column 16 holds the "Editar" button of the row; the click on it further down is what
        // opens the editor.
        QCOMPARE(alc.grd->Efectivo(16, fila).tipo, TipoCelda::Boton);
        int intentos = 0;
        Plataforma::GanchoModal::Guionar("frmControlesSalidaAlcGrilla_Editar", [&](QWidget* w) {
            auto* e = static_cast<frmControlesSalidaAlcGrilla_Editar*>(w);
            QVERIFY(Usuario::Mostrar(e));
            QVERIFY(Usuario::Completar(e->fpResultado1, QStringLiteral("0")));
            // The number is compared as text without its outer blanks: for a form 42, "042" is
            // refused though it is the same number, and " 42 " is accepted. The first try leaves
            // the editor open for the second, which closes it.
            for (const QString& numero : {QStringLiteral("0") + formulario, QStringLiteral(" ") + formulario + QStringLiteral(" ")}) {
                Plataforma::GanchoModal::Guionar("InputBox", [numero](QWidget* caja) {
                    static_cast<QInputDialog*>(caja)->setTextValue(numero);
                    static_cast<QInputDialog*>(caja)->accept();
                });
                ++intentos;
                if (e->isVisible())
                    QVERIFY(Usuario::Pulsar(e->B_Agregar));
            }
        });
        // The row's button cell clicked.
        QVERIFY(Usuario::ClicCelda(alc.grd, 16, fila));
        // Both numbers were tried, and the invalid one brought its message. The form controlled
        // below shows that the second was taken.
        QCOMPARE(intentos, 2);
        QVERIFY2(Pruebas::TextosMostrados().contains(QStringLiteral("El número de control ingresado no es válido")), qPrintable(Pruebas::TextosMostrados().join(" / ") + " " + formulario));
        QCOMPARE(b.Valor(QStringLiteral("SELECT Controlado FROM Servicios_ControlesdeSalida_Alcoholemia WHERE AlcoholemiaId = ")
                         + formulario),
                 QStringLiteral("1"));

        // The wall board shows it ready.
        frmControlesSalidaVisualizacion v;
        QVERIFY(v.Cargar());
        QVERIFY(Usuario::Mostrar(&v));
        QVERIFY(TeclearRango(v, 0, 2));
        QVERIFY(Usuario::Pulsar(v.cmdBuscar));
        const int salida = Fila(v.grd, 1, id);
        QVERIFY(salida > 0);
        // Ready needs all the parts made above: supplies from the preparation, workshop and
        // cleaning from their lists and the result from the editor. The gatehouse's own check is
        // still open, since dispatching is the step that comes after.
        QVERIFY2(v.grd->GetText(8, salida).endsWith(QLatin1String("Lista")), qPrintable(v.grd->GetText(8, salida)));
    }


    // The gatehouse dispatches a departure only when its checks are confirmed
    // and its drivers' alcohol test is recorded within the company's maximum
    // (the parameter CONT/ALCO); the wall board holds to the same limit.
    void porteriaDespachaSoloLoListo_data()
    {
        // falta is the list of what is missing as both windows write it, separated by commas;
        // empty means ready. A form that does not exist and one without results both read
        // "Alcoholemia", while a recorded result above the maximum reads "Alcoholemia positiva".
        QTest::addColumn<bool>("taller");
        QTest::addColumn<bool>("limpieza");
        QTest::addColumn<QString>("formulario");
        QTest::addColumn<QString>("resultado");
        QTest::addColumn<QString>("maximo");
        QTest::addColumn<QString>("falta");
        QTest::newRow("taller abierto") << false << true << "controlado" << "0" << "0" << "Taller";
        QTest::newRow("limpieza y sin formulario") << true << false << "ninguno" << "" << "0" << "Limpieza, Alcoholemia";
        QTest::newRow("formulario sin resultados") << true << true << "impreso" << "" << "0" << "Alcoholemia";
        QTest::newRow("0.35 con máximo 0") << true << true << "controlado" << "0.35" << "0" << "Alcoholemia positiva";
        QTest::newRow("0.01 con máximo 0") << true << true << "controlado" << "0.01" << "0" << "Alcoholemia positiva";
        QTest::newRow("0.31 con máximo 0.30") << true << true << "controlado" << "0.31" << "0.3" << "Alcoholemia positiva";
        QTest::newRow("0.30 con máximo 0.30") << true << true << "controlado" << "0.30" << "0.3" << "";
        QTest::newRow("lista") << true << true << "controlado" << "0" << "0" << "";
    }

    // Compares the viewer and the gatehouse list on the same departure, so the two cannot come to
    // disagree about what is missing. It is signed in as the clerk, because the special right
    // would be asked instead of refused.
    void porteriaDespachaSoloLoListo()
    {
        QFETCH(bool, taller);
        QFETCH(bool, limpieza);
        QFETCH(QString, formulario);
        QFETCH(QString, resultado);
        QFETCH(QString, maximo);
        QFETCH(QString, falta);
        Base b;
        ComoDespachante(b);
        const QString id = PrepararSalidaAbierta(b);
        QVERIFY2(!id.isEmpty(), "ninguna salida de hoy o mañana en la demo");
        // The same result goes to both drivers; for a departure with one driver the second is not
        // stored.
        FijarSalida(b, id, taller, limpieza, formulario, resultado, resultado, maximo);
        QCOMPARE(EnElVisor(id).section(' ', 1), falta.isEmpty() ? QStringLiteral("Lista") : QStringLiteral("Falta: ") + falta);

        frmControlesSalidaPorArea l;
        QVERIFY(AbrirPorteria(l, id));
        // A precondition of the whole table: with the special right the refusals below would
        // become questions.
        QVERIFY(!l.PermisoEspecial);
        Pruebas::LimpiarGanchos();
        // The answer is queued just for a departure that is ready, the case in which the list
        // asks. A refusal shows its message without a question.
        if (falta.isEmpty())
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(l.cmdConfirmar));
        if (falta.isEmpty()) {
            QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("La salida se confirmó con éxito."));
            // Confirmed by the clerk with an empty exception, as nothing was passed over. The
            // viewer then changes from "Lista" to "Despachada".
            QCOMPARE(Porteria(b, id), QStringLiteral("1|DESPACH|"));
            QVERIFY(EnElVisor(id).contains(QLatin1String("Despachada")));
        } else {
            // Refused with what is missing, before any call; the list as it was.
            QCOMPARE(Pruebas::TextosMostrados(), QStringList{QStringLiteral("No se puede despachar la salida: falta ") + falta + '.'});
            QCOMPARE(Porteria(b, id), QStringLiteral("0||"));
            QCOMPARE(l.grd->GetText(1, l.grd->ActiveRow()), id);
        }
    }

    // The special right dispatches what is not ready once the user says so,
    // and the check records what was passed over.
    void porteriaConPermisoEspecial()
    {
        Base b;
        const QString id = PrepararSalidaAbierta(b);
        QVERIFY(!id.isEmpty());
        // Two things are missing at once: the workshop is open and the first driver has 0.35 with
        // a maximum of 0. The text must name both, in the order of the checks.
        FijarSalida(b, id, false, true, QStringLiteral("controlado"), QStringLiteral("0.35"), QStringLiteral("0"), QStringLiteral("0"));
        frmControlesSalidaPorArea l;
        QVERIFY(AbrirPorteria(l, id));
        QVERIFY(l.PermisoEspecial);
        // "No" comes first: the question names what is missing and the check stays open without an
        // exception.
        Plataforma::GanchoMensajes::Responder(vb::vbNo);
        QVERIFY(Usuario::Pulsar(l.cmdConfirmar));
        QVERIFY2(Pruebas::TextosMostrados().join(' ').contains(QLatin1String("falta Taller, Alcoholemia positiva")),
                 qPrintable(Pruebas::TextosMostrados().join('\n')));
        QCOMPARE(Porteria(b, id), QStringLiteral("0||"));
        Pruebas::LimpiarGanchos();
        QVERIFY(Usuario::ClicCelda(l.grd, 3, Fila(l.grd, 1, id)));
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(l.cmdConfirmar));
        QCOMPARE(Pruebas::TextosMostrados().last(),
                 QStringLiteral("La salida se confirmó con éxito.\r\nSe registró la excepción: falta Taller, Alcoholemia positiva."));
        // The text stored as the exception is the same one that the question and the final message
        // showed.
        QCOMPARE(Porteria(b, id), QStringLiteral("1|SUPERV|Taller, Alcoholemia positiva"));
    }

    // The results recorded in the alcohol-test list opened from the gatehouse
    // are what the gatehouse then confirms against: the list is read again, the
    // same departure selected, and nothing is said to lack.
    void porteriaLeeLosResultadosRecienCargados()
    {
        Base b;
        const QString id = PrepararSalidaAbierta(b);
        QVERIFY2(!id.isEmpty(), "ninguna salida de hoy o mañana en la demo");
        // The only thing missing is the result, so the list's column for what is missing reads
        // "Alcoholemia" and must be empty once the result is in.
        FijarSalida(b, id, true, true, QStringLiteral("impreso"), QString(), QString(), QStringLiteral("0.3"));
        const QString formulario = b.Valor(
            QStringLiteral("SELECT AlcoholemiaId FROM Servicios_ControlesdeSalida_Alcoholemia WHERE Anulado = 0 AND ServicioId = ") + id);
        frmControlesSalidaPorArea l;
        QVERIFY(AbrirPorteria(l, id));
        QCOMPARE(l.grd->GetText(frmControlesSalidaPorArea::kColFalta, l.grd->ActiveRow()), QStringLiteral("Alcoholemia"));
        bool grabado = false;
        // Three windows open one inside the other: the alcohol-test list, its editor and the box
        // that asks for the number. Each hook is queued inside the previous one, just before the
        // step that opens the next window.
        Plataforma::GanchoModal::Guionar("frmControlesSalidaAlcGrilla", [&](QWidget* w) {
            auto* alc = static_cast<frmControlesSalidaAlcGrilla*>(w);
            QVERIFY(Usuario::Mostrar(alc));
            QVERIFY(TeclearRango(*alc, 0, 2));
            QVERIFY(Usuario::Pulsar(alc->cmdBuscar));
            const int fila = Fila(alc->grd, 1, formulario);
            QVERIFY2(fila > 0, "the printed form is not in the alcohol-test list");
            Plataforma::GanchoModal::Guionar("frmControlesSalidaAlcGrilla_Editar", [&](QWidget* v) {
                auto* e = static_cast<frmControlesSalidaAlcGrilla_Editar*>(v);
                QVERIFY(Usuario::Mostrar(e));
                // Exactly the maximum of 0.3, which still counts as within it.
                QVERIFY(Usuario::Completar(e->fpResultado1, QStringLiteral("0.3")));
                Plataforma::GanchoModal::Guionar("InputBox", [formulario](QWidget* caja) {
                    static_cast<QInputDialog*>(caja)->setTextValue(formulario);
                    static_cast<QInputDialog*>(caja)->accept();
                });
                QVERIFY(Usuario::Pulsar(e->B_Agregar));
                grabado = true;
            });
            QVERIFY(Usuario::ClicCelda(alc->grd, 16, fila));
            // Closes the alcohol-test list, so the press that opened it returns and the gatehouse
            // list goes on.
            QVERIFY(Usuario::Pulsar(alc->cmdCancelar));
        });
        QVERIFY(Usuario::Pulsar(l.cmdCargarDatosAlcoholemia));
        QVERIFY(grabado);
        QVERIFY(l.isVisible());
        // Nobody pressed the search again or clicked the row: the list reread itself and kept the
        // departure chosen.
        QCOMPARE(l.grd->GetText(1, l.grd->ActiveRow()), id);
        QCOMPARE(l.grd->GetText(frmControlesSalidaPorArea::kColFalta, l.grd->ActiveRow()), QString());
        Pruebas::LimpiarGanchos();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(l.cmdConfirmar));
        // The first message is the plain question. Had the list kept its old reading, the question
        // would name the alcohol test as missing, and the stored exception would not be empty.
        QVERIFY2(Pruebas::TextosMostrados().first().startsWith(QStringLiteral("¿Esta seguro")),
                 qPrintable(Pruebas::TextosMostrados().join('\n')));
        QCOMPARE(Porteria(b, id), QStringLiteral("1|SUPERV|"));
    }

    // The alcohol-test list on the 1366 x 768 screen: Enter or a double click
    // on a form's row opens its editor, as its "Editar" does (nothing on a row
    // that offers none); the company and the service stay in sight at the far
    // right of the list, where its buttons are; the second driver reads white
    // on its dark green.
    void laListaDeAlcoholemiaAbreElEditorDesdeLaFila_data()
    {
        QTest::addColumn<QString>("como");
        QTest::addColumn<bool>("controlado");
        QTest::newRow("Enter") << "Enter" << false;
        QTest::newRow("doble clic") << "doble clic" << false;
        QTest::newRow("Enter en un formulario controlado") << "Enter" << true;
    }
    // Opens the editor from the row by Enter or a double click and also checks the look of the
    // list: the contrast of the second driver's cell and the columns that stay in sight when it is
    // scrolled.
    void laListaDeAlcoholemiaAbreElEditorDesdeLaFila()
    {
        QFETCH(QString, como);
        QFETCH(bool, controlado);
        Base b;
        const QString id = PrepararSalidaAbierta(b);
        QVERIFY2(!id.isEmpty(), "ninguna salida de hoy o mañana en la demo");
        FijarSalida(b, id, true, true, controlado ? QStringLiteral("controlado") : QStringLiteral("impreso"), QStringLiteral("0"),
                    QStringLiteral("0"), QStringLiteral("0.3"));
        // Only the special right offers "Editar" on a controlled form: without it, none.
        b.Sql(QStringLiteral("DELETE FROM ControlesSalida_Permisos WHERE Empresa = 'ZOL' AND Legajo = 1001 AND Permiso = 'EspecialEditar'"));
        // Gives the form a second driver when it has none, the first one repeated, so that the
        // cell whose colours are measured has a text in it.
        b.Sql(QStringLiteral("UPDATE Servicios_ControlesdeSalida_Alcoholemia SET Conductor2 = (SELECT Chofer1 FROM Servicios WHERE "
                             "ServicioId = %1) WHERE Conductor2 IS NULL AND ServicioId = %1").arg(id));
        // A driver of a long name: the list is wider than the screen.
        b.Sql(QStringLiteral("UPDATE Personal SET Apellido = 'Domínguez Etcheverry de la Santísima Trinidad', "
                             "Nombres = 'Rubén Darío Eduardo' WHERE Legajo = (SELECT Chofer1 FROM Servicios WHERE ServicioId = %1)")
                  .arg(id));
        const QString formulario = b.Valor(
            QStringLiteral("SELECT AlcoholemiaId FROM Servicios_ControlesdeSalida_Alcoholemia WHERE Anulado = 0 AND ServicioId = ") + id);
        frmControlesSalidaAlcGrilla alc;
        QVERIFY(alc.Cargar());
        QVERIFY(Usuario::Mostrar(&alc));
        QVERIFY(TeclearRango(alc, 0, 2));
        QVERIFY(Usuario::Pulsar(alc.cmdBuscar));
        QCOMPARE(Pruebas::FueraDelArea(alc), QString());
        vaSpread* g = alc.grd;
        const int fila = Fila(g, frmControlesSalidaAlcGrilla::kColFormulario, formulario);
        QVERIFY2(fila > 0, "the printed form is not in the alcohol-test list");
        // Readable: white on the dark green, a contrast of 4.5 at least.
        const auto luz = [](const QColor& c) {
            // Relative luminance as WCAG defines it: each sRGB channel is made linear, with a
            // straight stretch near black, and the three are weighted. The weights add up to 1, so
            // white gives 1 and black 0.
            const auto canal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
            return 0.2126 * canal(c.redF()) + 0.7152 * canal(c.greenF()) + 0.0722 * canal(c.blueF());
        };
        const EstiloCelda e = g->Efectivo(frmControlesSalidaAlcGrilla::kColConductor2, fila);
        // A cell without an ink of its own is painted with the palette's text colour, so that is
        // the one to measure.
        const QColor tinta = e.tinta.isValid() ? e.tinta : g->palette().color(QPalette::Text);
        const double claro = std::max(luz(tinta), luz(e.fondo)), oscuro = std::min(luz(tinta), luz(e.fondo));
        // White has luminance 1, so the background can have 0.183 at most: 1.05 / (0.183 + 0.05)
        // is about 4.5. A lighter green fails, and the message names both colours.
        QVERIFY2((claro + 0.05) / (oscuro + 0.05) >= 4.5, qPrintable(tinta.name() + " on " + e.fondo.name()));
        // Scrolled to its far right, the list still shows whose forms they are.
        g->horizontalScrollBar()->setValue(g->horizontalScrollBar()->maximum());
        Usuario::Asentar();
        int x = 0, y = 0, ancho = 0, alto = 0;
        QVERIFY(g->GetCellPos(frmControlesSalidaAlcGrilla::kColServicio, fila, &x, &y, &ancho, &alto));
        QVERIFY2(x >= 0 && x + ancho <= g->width(), qPrintable(QStringLiteral("the service at %1..%2").arg(x).arg(x + ancho)));
        // Being inside the grid is not enough: the service must also be painted with its full
        // text, not shortened.
        QVERIFY(TextosCortados::Pintados(g).contains(g->GetText(frmControlesSalidaAlcGrilla::kColServicio, fila)));
        // The row chosen, then Enter or a double click.
        const int unidad = 11;
        // Chooses the row through an ordinary cell, away from the button column, so that what
        // opens the editor is Enter or the double click.
        QVERIFY(Usuario::ClicCelda(g, unidad, fila));
        QString abierto;
        // Notes the form the editor was opened on and closes it. If no editor opens, the text
        // stays empty, which is what the controlled form expects.
        Plataforma::GanchoModal::Guionar("frmControlesSalidaAlcGrilla_Editar", [&](QWidget* v) {
            abierto = static_cast<frmControlesSalidaAlcGrilla_Editar*>(v)->FormularioID;
            static_cast<frmControlesSalidaAlcGrilla_Editar*>(v)->close();
        });
        if (como == "Enter")
            QVERIFY(Usuario::Tecla(QKeySequence(Qt::Key_Return)));
        else
            QVERIFY(Usuario::DobleClicCelda(g, unidad, fila));
        QCOMPARE(abierto, controlado ? QString() : formulario);
        QVERIFY(alc.isVisible());
    }

    // The list showed the departure ready; meanwhile another user recorded a
    // positive result. The server's refusal is the only message, nothing is
    // stored and the list stays as it was.
    void porteriaRechazadaPorElServidor()
    {
        Base b;
        ComoDespachante(b);
        const QString id = PrepararSalidaAbierta(b);
        QVERIFY(!id.isEmpty());
        FijarSalida(b, id, true, true, QStringLiteral("controlado"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"));
        frmControlesSalidaPorArea l;
        QVERIFY(AbrirPorteria(l, id));
        // The number of rows and the chosen row are kept to compare after the refusal.
        const int filas = l.grd->MaxRows();
        const int fila = l.grd->ActiveRow();
        // The other user's result is stored when the confirmation is called, after the list has
        // judged the departure by its own reading. The server has to judge it again, and it finds
        // 0.4 over a maximum of 0.
        AntesDeLlamada otro(QStringLiteral("ControlesSalida_Confirmar"), [&] {
            b.Sql(QStringLiteral("UPDATE Servicios_ControlesdeSalida_Alcoholemia SET Resultado1 = 0.4 WHERE Anulado = 0 AND ServicioId = ") + id);
        });
        Pruebas::LimpiarGanchos();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(l.cmdConfirmar));
        QCOMPARE(otro.Veces(), 1);
        // The first message is the question answered with "Yes"; mid(1) leaves it out, and one
        // refusal must remain.
        QCOMPARE(Pruebas::TextosMostrados().mid(1),
                 QStringList{QStringLiteral("No se puede despachar la salida: falta Alcoholemia positiva.")});
        QCOMPARE(Porteria(b, id), QStringLiteral("0||"));
        QCOMPARE(l.grd->MaxRows(), filas);
        QCOMPARE(l.grd->ActiveRow(), fila);
    }

    // Any refusal of the confirmation is its only message and stores nothing.
    void confirmacionRechazada_data()
    {
        // The three ways a call can refuse: an answer with its own text, an error of the call and
        // a bare return code. The last has no text, so the list gives its general message.
        QTest::addColumn<int>("forma");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("respuesta") << int(RechazoServidor::Forma::Respuesta) << "Otro usuario confirmó el control";
        QTest::newRow("error del servidor") << int(RechazoServidor::Forma::Error) << "Se perdió la conexión";
        QTest::newRow("solo el código") << int(RechazoServidor::Forma::Retorno) << "Error al realizar la operación.";
    }

    // Uses the workshop list, where confirming does not depend on the alcohol test, so the refusal
    // is the only reason for a failure.
    void confirmacionRechazada()
    {
        QFETCH(int, forma);
        QFETCH(QString, mensaje);
        Base b;
        const QString id = PrepararSalidaAbierta(b);
        QVERIFY(!id.isEmpty());
        frmControlesSalidaPorArea l;
        l.Area = QStringLiteral("TA");
        QVERIFY(Usuario::Mostrar(&l));
        QVERIFY(TeclearRango(l, 0, 1));
        QVERIFY(Usuario::Pulsar(l.cmdBuscar));
        QVERIFY(Usuario::ClicCelda(l.grd, 3, Fila(l.grd, 1, id)));
        // Set after the search, just before the confirmation it must refuse. The departure stays
        // chosen afterwards, so the user can try again.
        RechazoServidor r(QStringLiteral("ControlesSalida_Confirmar"), mensaje, RechazoServidor::Forma(forma), 5);
        Pruebas::LimpiarGanchos();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(l.cmdConfirmar));
        QCOMPARE(r.Rechazadas(), 1);
        QCOMPARE(Pruebas::TextosMostrados().mid(1), QStringList{mensaje});
        QCOMPARE(b.Valor(QStringLiteral("SELECT Confirmado FROM Servicios_ControlesdeSalida WHERE Area = 'TA' AND ServicioId = ") + id),
                 QStringLiteral("0"));
        QCOMPARE(l.grd->GetText(1, l.grd->ActiveRow()), id);
    }

    // The alcohol-test form printed from the gatehouse list, typed and
    // pressed: a new departure's form made and printed, a form in force
    // annulled and made again once the user agrees; refused by the server
    // (the print right taken away or the drivers taken off meanwhile, a
    // failed call), the refusal is the only message after the question,
    // nothing is printed and the form in force stays so.
    void formularioAlcoholemia_data()
    {
        // The procedure is the one that gets refused: the insertion for a first form and the
        // annulment for a form already in force, because a reprint starts with that.
        QTest::addColumn<bool>("yaImpreso");
        QTest::addColumn<QString>("procedimiento");
        QTest::addColumn<QString>("cambio");    // "error": the call fails
        QTest::addColumn<QString>("mensaje");   // empty: printed
        const QString sinPermiso = QStringLiteral("DELETE FROM ControlesSalida_Permisos WHERE Empresa = 'ZOL' AND Legajo = 1001 AND "
                                                  "Permiso = 'Imprimir'");
        const QString alta = QStringLiteral("Servicios_ControlesdeSalida_Alcoholemia_Ins");
        const QString anular = QStringLiteral("Servicios_ControlesdeSalida_Alcoholemia_Anular");
        QTest::newRow("nuevo") << false << alta << "" << "";
        QTest::newRow("el alta sin permiso") << false << alta << sinPermiso << "Error al generar la planilla.";
        QTest::newRow("falla el alta") << false << alta << "error" << "Se perdió la conexión con el servidor";
        QTest::newRow("reimpreso") << true << anular << "" << "";
        QTest::newRow("la reimpresión sin permiso") << true << anular << sinPermiso
                                                    << "No tiene permiso para imprimir el formulario de alcoholemia.";
        QTest::newRow("la reimpresión sin conductores")
            << true << anular << "UPDATE Servicios SET Chofer1 = NULL, Chofer2 = NULL WHERE ServicioId = %1" << "Error al generar la planilla.";
        QTest::newRow("falla la anulación") << true << anular << "error" << "Se perdió la conexión con el servidor";
    }

    // Prints from the gatehouse list and compares the departure's forms before and after, together
    // with what the report received.
    void formularioAlcoholemia()
    {
        QFETCH(bool, yaImpreso);
        QFETCH(QString, procedimiento);
        QFETCH(QString, cambio);
        QFETCH(QString, mensaje);
        Base b;
        // The demo prints the forms of the hours after it was made; later in
        // the day those departures have left, so a form printed for one still
        // to leave is printed here, as the gatehouse would have.
        const QString conForma = QStringLiteral("EXISTS (SELECT 1 FROM Servicios_ControlesdeSalida_Alcoholemia f WHERE "
                                                "f.ServicioId = v.ServicioId AND f.Anulado = 0)");
        // A new form needs a departure without one in force. For a reprint, ordering by EXISTS in
        // descending order takes first a departure that already has a form and otherwise the
        // earliest one, for which a form is then inserted.
        const QString id = b.Valor(QString(
            "SELECT v.ServicioId FROM ControlesSalida_Salidas v WHERE v.Cabecera = 'RET001' AND v.Conductores > 0 "
            "AND v.PO_Id <> 0 AND v.PO_Conf = 0 AND v.Fecha BETWEEN " + Pruebas::AhoraSql() + " AND datetime(" + Pruebas::HoySql(2) + ") "
            + (yaImpreso ? QStringLiteral("ORDER BY ") + conForma + QStringLiteral(" DESC, v.Fecha LIMIT 1")
                         : QStringLiteral("AND NOT ") + conForma + QStringLiteral(" ORDER BY v.Fecha LIMIT 1"))));
        QVERIFY2(!id.isEmpty(), "the demo has no departure of the coming days at RET001 with drivers, with the form asked");
        if (yaImpreso)
            b.Sql(QStringLiteral("INSERT INTO Servicios_ControlesdeSalida_Alcoholemia (ServicioId, Conductor1, Conductor2, Controlado, "
                                 "AltaUsuario, AltaFecha) SELECT ServicioId, Chofer1, Chofer2, 0, 'SUPERV', ")
                  + Pruebas::AhoraSql()
                  + QStringLiteral(" FROM Servicios s WHERE ServicioId = ") + id
                  + QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM Servicios_ControlesdeSalida_Alcoholemia f WHERE f.ServicioId = s.ServicioId "
                                   "AND f.Anulado = 0)"));
        // Counts the forms as total/in force: after one print "1/1", after a reprint "2/1", since
        // the old one stays annulled. With no forms at all the sum is NULL and so is the whole
        // value; its number part then counts as 0, and the first print still expects "1/1".
        const QString formas = QStringLiteral("SELECT count(*) || '/' || sum(Anulado = 0) FROM Servicios_ControlesdeSalida_Alcoholemia "
                                              "WHERE ServicioId = ") + id;
        const QString antes = b.Valor(formas);
        frmControlesSalidaPorArea l;
        l.Area = QStringLiteral("PO");
        QVERIFY(l.Cargar());
        l.cmdImprimir->setVisible(true);   // as the board shows it to the gatehouse
        QVERIFY(Usuario::Mostrar(&l));
        QVERIFY(TeclearRango(l, -1, 2));
        QVERIFY(Usuario::Pulsar(l.cmdBuscar));
        QVERIFY(!l.grd->ColHidden(14));
        const int fila = Fila(l.grd, 1, id);
        QVERIFY(fila > 0);
        QVERIFY(Usuario::ClicCelda(l.grd, 3, fila));
        // May stay empty, for the rows that print. It is created once the list is read and the row
        // chosen, so it acts on the press and not on the search.
        std::unique_ptr<RechazoOCambio> rechazo;
        if (cambio == QLatin1String("error"))
            rechazo = std::make_unique<RechazoOCambio>(b.servidor, procedimiento, QString(), mensaje);
        else if (!cambio.isEmpty())
            rechazo = std::make_unique<RechazoOCambio>(b.servidor, procedimiento, QString(cambio).replace(QStringLiteral("%1"), id), mensaje);
        QString parametro;
        Pruebas::LimpiarGanchos();
        if (yaImpreso)
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
        // The departure is read from the report's parameter while the preview is open, because the
        // slot is cleared after printing. If the preview does not open, the text stays empty,
        // which shows that nothing was printed.
        Plataforma::GanchoModal::Guionar("QPrintPreviewDialog", [&](QWidget*) { parametro = b.control.StoredProcParam[0]; });
        QVERIFY(Usuario::Pulsar(l.cmdImprimir));
        QVERIFY(!rechazo || rechazo->Alcanzado());
        const QStringList textos = Pruebas::TextosMostrados();
        if (yaImpreso)
            QVERIFY2(!textos.isEmpty() && textos.first().contains(QStringLiteral("anulará las planillas anteriores")),
                     qPrintable(textos.join(u'|')));
        if (mensaje.isEmpty()) {
            QCOMPARE(parametro, id);
            // One form more than before, and just one in force, whether or not there was an
            // earlier one.
            QCOMPARE(b.Valor(formas), QString::number(antes.section(u'/', 0, 0).toInt() + 1) + QStringLiteral("/1"));
            QCOMPARE(textos.size(), yaImpreso ? 1 : 0);
        } else {
            QCOMPARE(parametro, QString());
            // A reprint shows the question and then the refusal; a first form shows the refusal
            // alone.
            QVERIFY2(textos.size() == (yaImpreso ? 2 : 1) && textos.last().contains(mensaje), qPrintable(textos.join(u'|')));
            // A departure that lost its drivers keeps no form in force; any other refusal keeps the one it had.
            QCOMPARE(b.Valor(formas), cambio.contains(QLatin1String("Chofer1 = NULL")) ? antes.section(u'/', 0, 0) + QStringLiteral("/0") : antes);
        }
        // The slots are cleared after the print.
        QCOMPARE(b.control.StoredProcParam[0], QString());
    }

    // A confirmation reads the gatehouse list again (also after "No"): the
    // departure the clerk chose stays chosen wherever it lands, drawn
    // selected; when it left the list (confirmed ones not shown) no row is
    // chosen, and the next command refuses instead of acting on the
    // departure now at its row. Meanwhile another departure's time moves
    // ahead of the others.
    void laListaReleidaConservaLaSalidaElegida_data()
    {
        QTest::addColumn<bool>("mostrarConfirmados");
        QTest::addColumn<int>("respuesta");
        QTest::addColumn<QString>("siguiente");   // "imprimir" or "confirmar"
        QTest::addColumn<bool>("sigue");          // the departure chosen is still listed
        QTest::newRow("confirmada y fuera: F. Alcoholemia") << false << int(vb::vbYes) << "imprimir" << false;
        QTest::newRow("confirmada y fuera: Confirmar") << false << int(vb::vbYes) << "confirmar" << false;
        QTest::newRow("confirmada y mostrada: F. Alcoholemia") << true << int(vb::vbYes) << "imprimir" << true;
        QTest::newRow("no confirmada: Confirmar") << false << int(vb::vbNo) << "confirmar" << true;
    }

    // Confirms the middle one of three departures while another changes place, checks which row is
    // chosen in the list read again, and then gives a second command to see which departure it
    // acts on.
    void laListaReleidaConservaLaSalidaElegida()
    {
        QFETCH(bool, mostrarConfirmados);
        QFETCH(int, respuesta);
        QFETCH(QString, siguiente);
        QFETCH(bool, sigue);
        Base b;
        const QStringList ids = PrimerasDePorteria(b);
        QVERIFY2(ids.size() == 3, "the demo has no three departures of the coming hours at RET001 with drivers");
        frmControlesSalidaPorArea l;
        l.Area = QStringLiteral("PO");
        l.BackColorGrilla = ControlesSalidaComun::kColorPorteria;
        l.cmdImprimir->setVisible(true);
        QVERIFY(Usuario::Mostrar(&l));
        QVERIFY(TeclearRango(l, 0, 1));
        if (mostrarConfirmados)
            QVERIFY(Usuario::Pulsar(l.chkMostrarConfirmados));
        QVERIFY(Usuario::Pulsar(l.cmdBuscar));
        // The times of 00:01, 00:02 and 00:03 put the second departure on row 2, where it is
        // clicked.
        QCOMPARE(Id(l.grd, 2), ids.at(1));
        QVERIFY(Usuario::ClicCelda(l.grd, 3, 2));
        // The third departure's gatehouse time moves ahead of the first.
        AntesDeLlamada otro(QStringLiteral("ControlesSalida_PorArea_Grilla"), [&] {
            // Sets the third departure at 00:00, ahead of the first one at 00:01. The hook is
            // created after the search, so the change waits for the next reading of the list, the
            // one the confirmation causes.
            b.Sql(QStringLiteral("UPDATE Servicios_ControlesdeSalida SET FechaSugerida = %1 WHERE Area = 'PO' AND ServicioId = %2")
                      .arg(Pruebas::HoySql(), ids.at(2)));
        });
        Pruebas::LimpiarGanchos();
        // The answers are taken in the order of the messages: first the question and, after a
        // "Yes", the OK of the result.
        Plataforma::GanchoMensajes::Responder(respuesta);
        if (respuesta == vb::vbYes)
            Plataforma::GanchoMensajes::Responder(vb::vbOK);
        QVERIFY(Usuario::Pulsar(l.cmdConfirmar));
        QCOMPARE(otro.Veces(), 1);
        // The new order is third, first and then the second if it is still listed. Row 2, where
        // the click was, now holds the first departure, so keeping the row number instead of the
        // departure would act on the wrong one.
        QCOMPARE(Id(l.grd, 1), ids.at(2));
        QCOMPARE(Id(l.grd, 2), ids.at(0));
        QCOMPARE(l.grd->ActiveRow() > 0, sigue);
        if (sigue) {
            QCOMPARE(Id(l.grd, l.grd->ActiveRow()), ids.at(1));
            // Checks the selection that is drawn and not just the active row. The model counts
            // from 0, so the row is ActiveRow() - 1 and column 2 is the grid's column 3.
            QVERIFY(l.grd->selectionModel()->isSelected(l.grd->model()->index(l.grd->ActiveRow() - 1, 2)));
        } else {
            QVERIFY(l.grd->selectionModel()->selectedIndexes().isEmpty());
        }

        QString impreso;
        Pruebas::LimpiarGanchos();
        Plataforma::GanchoModal::Guionar("QPrintPreviewDialog", [&](QWidget*) { impreso = b.control.StoredProcParam[0]; });
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(siguiente == QLatin1String("imprimir") ? l.cmdImprimir : l.cmdConfirmar));
        // Both queries look at the three departures and not at the chosen one alone, so a form or
        // a confirmation given to a neighbour would show.
        const QString formas = QStringLiteral("SELECT coalesce(group_concat(ServicioId), '') FROM (SELECT DISTINCT ServicioId FROM "
                                              "Servicios_ControlesdeSalida_Alcoholemia WHERE ServicioId IN (%1) ORDER BY 1)")
                                   .arg(ids.join(u','));
        const QString confirmadas = QStringLiteral("SELECT coalesce(group_concat(ServicioId), '') FROM (SELECT ServicioId FROM Servicios_ControlesdeSalida "
                                                   "WHERE Area = 'PO' AND Confirmado = 1 AND ServicioId IN (%1) ORDER BY 1)")
                                        .arg(ids.join(u','));
        if (!sigue) {
            // With no row chosen either command gives this message. Nothing is printed, no form is
            // made, and the one confirmation is the first command's.
            QCOMPARE(Pruebas::TextosMostrados(), QStringList{QStringLiteral("No hay ninguna fila seleccionada")});
            QCOMPARE(impreso, QString());
            QCOMPARE(b.Valor(formas), QString());
            QCOMPARE(b.Valor(confirmadas), ids.at(1));
        } else if (siguiente == QLatin1String("imprimir")) {
            QVERIFY2(impreso == ids.at(1), qPrintable(Pruebas::TextosMostrados().join(u'|')));
            QCOMPARE(b.Valor(formas), ids.at(1));
        } else {
            // The departure has no alcohol form, so the question is the one of the special right.
            // It shows that the command reached the departure chosen before and asked about it
            // again.
            QVERIFY2(Pruebas::TextosMostrados().first().contains(QLatin1String("despacharla igualmente")),
                     qPrintable(Pruebas::TextosMostrados().join(u'|')));
            QCOMPARE(b.Valor(confirmadas), ids.at(1));
        }
    }

    // The board reads its list again when the check editor closes: the
    // departure it was opened on stays chosen though another one moved ahead
    // meanwhile, and the next Modificar opens that same departure.
    void elTableroReleidoConservaLaSalidaElegida()
    {
        Base b;
        const QStringList ids = PrimerasDePorteria(b);
        QVERIFY2(ids.size() == 3, "the demo has no three departures of the coming hours at RET001 with drivers");
        frmControlesSalida t;
        Buscar(t);
        const int fila = Fila(t.grd, frmControlesSalida::kColId, ids.at(1));
        // There must be a row above the chosen one, because that is the departure taken off the
        // board to make the chosen one move up.
        QVERIFY(fila > 1);
        const QString arriba = t.grd->GetText(frmControlesSalida::kColId, fila - 1).trimmed();
        QVERIFY(Usuario::ClicCelda(t.grd, frmControlesSalida::kColServicio, fila));
        QStringList abiertos;
        // Each opening queues its own hook, which notes the departure that the editor received.
        // The list of the two openings is compared at the end.
        const auto abrir = [&] {
            Plataforma::GanchoModal::Guionar("frmControlesSalida_Editar", [&](QWidget* w) {
                abiertos << static_cast<frmControlesSalida_Editar*>(w)->ServicioID;
            });
            return Usuario::Pulsar(t.cmdModificar);
        };
        // Meanwhile the departure above it leaves the board's time window.
        AntesDeLlamada otro(QStringLiteral("ControlesSalida_General_Grilla"), [&] {
            // Nine days later is far outside the range of today and tomorrow, so the next reading
            // of the board leaves this departure out and the rows below it move up by one.
            b.Sql(QStringLiteral("UPDATE Servicios SET Fecha = datetime(Fecha, '+9 days', '+13 minutes') WHERE ServicioId = ") + arriba);
        });
        QVERIFY(abrir());
        QCOMPARE(otro.Veces(), 1);
        QCOMPARE(Fila(t.grd, frmControlesSalida::kColId, arriba), 0);
        QCOMPARE(Id(t.grd, t.grd->ActiveRow()), ids.at(1));
        QVERIFY(abrir());
        // Both openings received the same departure, the second without a new click, though it was
        // then on another row.
        QCOMPARE(abiertos, QStringList({ids.at(1), ids.at(1)}));
    }

    // Runs the timer's function directly and follows its counter. The clock is fixed after the
    // first search, so the refresh is the one step that can bring in the new hour.
    void visorRefrescaAlQuintoTic()
    {
        Base b;
        frmControlesSalidaVisualizacion v;
        QVERIFY(v.Cargar());
        QVERIFY(v.chkTodasEmpresas->isChecked());
        QVERIFY(v.lblCabTrafico->text().startsWith(QLatin1String("RET001")));
        // The timer waits for the first search; without one there is nothing to refresh.
        QVERIFY(!v.Timer->isActive());
        // Zoom on an empty grid does nothing.
        const double letra = v.TamanoLetra();
        v.Zoom(true);
        QCOMPARE(v.TamanoLetra(), letra);

        QVERIFY(Usuario::Mostrar(&v));
        QVERIFY(Usuario::Pulsar(v.cmdBuscar));
        QVERIFY(v.Timer->isActive());
        // A tick each minute and a refresh on the fifth, which is one every five minutes.
        QCOMPARE(v.Timer->interval(), 60000);
        QVERIFY(v.grd->MaxRows() > 0);
        s_relojFijo = true;
        const QString desde = v.txtFechaDesde->Value();
        // The timer's ticks run by hand: a test waits no minute.
        for (int tic = 1; tic <= 4; ++tic) {
            // The first four ticks just count: the range on the screen stays as it was, though the
            // clock already answers otherwise.
            v.Timer_Timer();
            QCOMPARE(int(v.ContadorTicks), tic);
            QCOMPARE(v.txtFechaDesde->Value(), desde);
        }
        v.Timer_Timer();
        QCOMPARE(int(v.ContadorTicks), 0);
        QCOMPARE(v.DiaHoraActual, QDateTime(QDate(2026, 6, 14), QTime(23, 30)));
        QCOMPARE(v.txtFechaDesde->Value(), QStringLiteral("14/06/2026"));
        // From 23:30 the window goes back to 17:00 and ahead to 11:59 of the next day: six hours
        // back is 17:30, cut to the hour, and twelve hours ahead is 11:30, taken to the end of its
        // hour. The to-date moves to the 15th with it.
        QCOMPARE(v.txtHoraDesde->Value(), QStringLiteral("17:00"));
        QCOMPARE(v.txtFechaHasta->Value(), QStringLiteral("15/06/2026"));
        QCOMPARE(v.txtHoraHasta->Value(), QStringLiteral("11:59"));
    }

    // Enlarges and reduces many more times than the limits need, 40 up and 60 down, so the test
    // does not depend on the size of each step. The letter stops at 96 and at 2.
    void visorZoomAcotado()
    {
        Base b;
        frmControlesSalidaVisualizacion v;
        QVERIFY(v.Cargar());
        QVERIFY(Usuario::Mostrar(&v));
        QVERIFY(Usuario::Pulsar(v.cmdBuscar));
        QVERIFY(v.grd->MaxRows() > 0);
        double anterior = v.TamanoLetra();
        for (int i = 0; i < 40; ++i) {
            v.Zoom(true);
            QVERIFY(v.TamanoLetra() >= anterior);
            anterior = v.TamanoLetra();
        }
        QCOMPARE(v.TamanoLetra(), 96.0);
        // The rows grow together with the letter; otherwise the large text would be cut.
        QVERIFY(v.grd->RowHeight(1) > 90);
        for (int i = 0; i < 60; ++i)
            v.Zoom(false);
        QCOMPARE(v.TamanoLetra(), 2.0);
        // One more step at the lower limit changes nothing.
        v.Zoom(false);
        QCOMPARE(v.TamanoLetra(), 2.0);
    }

    // The head office's lead times and gatehouse bands edited on the shown
    // editor: a band added and removed is gone, a changed band removed is
    // sent as a removal, a new band typed; a band the server refuses
    // stores none of them; saved, the tables hold what was typed.
    void bandasDePorteria()
    {
        Base b;
        const QString bandas = QStringLiteral(
            "SELECT group_concat(HoraDesde || '-' || HoraHasta || '=' || Valor, ' ') FROM "
            "(SELECT * FROM Agencias_CabecerasdeTrafico_HorariosPorteria WHERE CabeceraId = 1 ORDER BY HoraDesde)");
        // The bands of the demo are checked first, because all the row numbers and expected texts
        // below count on these three.
        QCOMPARE(b.Valor(bandas), QStringLiteral("00:00-05:59=15 06:00-17:59=30 18:00-23:59=20"));
        frmControlesSalidaTiempoSugeridoABM e;
        e.TipoOperacion = 1;
        e.Id = 1;
        e.AgenciaID = QStringLiteral("RET001");
        e.Taller = QStringLiteral("120");
        e.Limpieza = QStringLiteral("60");
        e.Suministros = QStringLiteral("60");
        QVERIFY(e.Cargar());
        QVERIFY(Usuario::Mostrar(&e));
        QCOMPARE(e.grd->MaxRows(), 3);
        QVERIFY(!e.HayCambiosSinGuardar());
        // An added band removed again is gone; a changed band removed is sent as a removal.
        QVERIFY(Usuario::Pulsar(e.cmdAgregar));
        QCOMPARE(e.grd->GetText(5, 4), QStringLiteral("I"));
        // This band was never stored, so removing it takes its row away and leaves nothing to
        // send.
        QVERIFY(Usuario::ClicCelda(e.grd, 2, 4) && Usuario::Pulsar(e.cmdEliminar));
        QCOMPARE(e.grd->MaxRows(), 3);
        QVERIFY(Usuario::EscribirEnCelda(e.grd, 4, 1, QStringLiteral("25")));
        QCOMPARE(e.grd->GetText(5, 1), QStringLiteral("U"));
        QVERIFY(Usuario::ClicCelda(e.grd, 2, 1) && Usuario::Pulsar(e.cmdEliminar));
        // A stored band changes from U to D and its row is hidden, not taken out, so the save
        // still knows which one to delete. It goes on counting as row 1, which is why the band
        // added next is row 4 again.
        QCOMPARE(e.grd->GetText(5, 1), QStringLiteral("D"));
        QVERIFY(e.grd->RowHidden(1));
        QVERIFY(Usuario::Pulsar(e.cmdAgregar));
        QVERIFY(Usuario::EscribirEnCelda(e.grd, 2, 4, QStringLiteral("22:00")));
        QVERIFY(Usuario::EscribirEnCelda(e.grd, 3, 4, QStringLiteral("23:59")));
        QVERIFY(Usuario::EscribirEnCelda(e.grd, 4, 4, QStringLiteral("10")));
        // Row 2 is the band that starts at 06:00; its end moves from 17:59 to 18:30. That passes
        // the start of the next band at 18:00, and the save accepts the overlap, as the final text
        // shows.
        QVERIFY(Usuario::EscribirEnCelda(e.grd, 3, 2, QStringLiteral("18:30")));
        QVERIFY(Usuario::EscribirSobre(e.txtTaller, QStringLiteral("150")) && Usuario::Tab());
        // A band refused stores none of them (the removal before it is undone):
        // the window stays with the bands as marked, the server's message alone.
        {
            // The update is refused, and by then the deletion of row 1 has been sent. The stored
            // bands must be the three of the beginning, so the deletion is undone with it.
            RechazoServidor r(QStringLiteral("Agencias_CabecerasdeTrafico_HorariosPorteria_Upd"),
                              QStringLiteral("Otro usuario cambió la banda"), RechazoServidor::Forma::Error);
            Pruebas::LimpiarGanchos();
            QVERIFY(Usuario::Pulsar(e.cmdAceptar));
            QCOMPARE(r.Rechazadas(), 1);
            QCOMPARE(Pruebas::TextosMostrados(), QStringList{QStringLiteral("Otro usuario cambió la banda")});
            QVERIFY(e.isVisible());
            QVERIFY(e.fmeBotones->isVisible());
            QCOMPARE(b.Valor(bandas), QStringLiteral("00:00-05:59=15 06:00-17:59=30 18:00-23:59=20"));
            // The marks of rows 1, 2 and 4 are still D, U and I, so pressing again sends the same
            // three changes.
            QCOMPARE(e.grd->GetText(5, 1) + e.grd->GetText(5, 2) + e.grd->GetText(5, 4), QStringLiteral("DUI"));
        }
        // The hidden removed band is not checked; the save stores the three changes.
        Pruebas::LimpiarGanchos();
        QVERIFY(Usuario::Pulsar(e.cmdAceptar));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
        QVERIFY(!e.isVisible());
        // The band of 00:00 is deleted, the one of 06:00 ends at 18:30 and the one of 22:00 is
        // new. The band of 18:00 was not touched and keeps its value of 20.
        QCOMPARE(b.Valor(bandas), QStringLiteral("06:00-18:30=30 18:00-23:59=20 22:00-23:59=10"));
        QCOMPARE(b.Valor(QStringLiteral("SELECT Taller FROM Agencias_CabecerasTrafico WHERE Id = 1")), QStringLiteral("150"));
    }

    // The lead times' header refused by the server: the record annulled
    // meanwhile, no answer, an answer it does not know, its refusal, or a
    // failed call. One message says so, the editor stays to send again,
    // no band is sent and the header keeps its values.
    void cabeceraRechazada_data()
    {
        // A row with a change runs that SQL at the call, and its forma and codigo are not what it
        // tests. The others use them to shape the answer: no row, an unknown code 7, the refusing
        // code 1 or an error. Whatever is not an error of the call gives the same general message.
        QTest::addColumn<QString>("cambio");
        QTest::addColumn<int>("forma");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("anulada entretanto") << "UPDATE Agencias_CabecerasTrafico SET Anulado = 1 WHERE Id = 1" << 0 << 0
                                            << "Error al Grabar los Datos.";
        QTest::newRow("sin fila") << "" << int(RechazoServidor::Forma::Retorno) << 0 << "Error al Grabar los Datos.";
        QTest::newRow("un código que no conoce") << "" << int(RechazoServidor::Forma::Respuesta) << 7 << "Error al Grabar los Datos.";
        QTest::newRow("rechazada") << "" << int(RechazoServidor::Forma::Respuesta) << 1 << "Error al Grabar los Datos.";
        QTest::newRow("falla la sentencia") << "" << int(RechazoServidor::Forma::Error) << 1 << "Se perdió la conexión con el servidor";
    }
    // Changes the header and a band, has the header refused and proves that the save stops there.
    void cabeceraRechazada()
    {
        QFETCH(QString, cambio);
        QFETCH(int, forma);
        QFETCH(int, codigo);
        QFETCH(QString, mensaje);
        Base b;
        frmControlesSalidaTiempoSugeridoABM e;
        e.TipoOperacion = 1;
        e.Id = 1;
        e.AgenciaID = QStringLiteral("RET001");
        QVERIFY(e.Cargar());
        QVERIFY(Usuario::Mostrar(&e));
        const QString taller = b.Valor(QStringLiteral("SELECT Taller FROM Agencias_CabecerasTrafico WHERE Id = 1"));
        QVERIFY(Usuario::EscribirSobre(e.txtTaller, QStringLiteral("150")) && Usuario::Tab());
        // A band is changed as well, so the save has something to send after the header. Without
        // it, counting no band calls would prove nothing.
        QVERIFY(Usuario::EscribirEnCelda(e.grd, 4, 1, QStringLiteral("25")));
        int bandas = 0;
        // One watcher for each of the three band procedures, each adding to the same counter. The
        // vector keeps them alive until the test ends, so a call during the refused save would be
        // counted.
        std::vector<std::unique_ptr<AntesDeLlamada>> vigias;
        for (const char* banda : {"Agencias_CabecerasdeTrafico_HorariosPorteria_Ins", "Agencias_CabecerasdeTrafico_HorariosPorteria_Upd",
                                  "Agencias_CabecerasdeTrafico_HorariosPorteria_Del"})
            vigias.push_back(std::make_unique<AntesDeLlamada>(QString::fromLatin1(banda), [&bandas] { ++bandas; }));
        {
            const RechazoOCambio rechazo(b.servidor, QStringLiteral("Agencias_CabecerasTrafico_ABM"), cambio, mensaje,
                                         RechazoServidor::Forma(forma), codigo);
            Pruebas::LimpiarGanchos();
            QVERIFY(Usuario::Pulsar(e.cmdAceptar));
            QVERIFY(rechazo.Alcanzado());
        }
        const QStringList textos = Pruebas::TextosMostrados();
        QVERIFY2(textos.size() == 1 && textos.first().contains(mensaje), qPrintable(textos.join(u'|')));
        QVERIFY(e.isVisible());
        QVERIFY(e.fmeBotones->isVisible());
        // The header goes first, and its refusal stops the save before any band is sent.
        QCOMPARE(bandas, 0);
        QCOMPARE(e.txtTaller->Valor(), 150);
        QCOMPARE(e.grd->GetText(4, 1).trimmed(), QStringLiteral("25"));
        QCOMPARE(b.Valor(QStringLiteral("SELECT Taller FROM Agencias_CabecerasTrafico WHERE Id = 1")), taller);
    }

    // A band's hour that is no hour is refused by its cell as it is typed;
    // a band left without its end is pointed at by the save, which stores
    // nothing.
    void bandaInvalidaSeSenala()
    {
        Base b;
        frmControlesSalidaTiempoSugeridoABM e;
        e.TipoOperacion = 1;
        e.Id = 1;
        QVERIFY(e.Cargar());
        QVERIFY(Usuario::Mostrar(&e));
        // The demo's three bands fill rows 1 to 3, so the new one is row 4.
        QVERIFY(Usuario::Pulsar(e.cmdAgregar));
        QVERIFY(Usuario::EscribirEnCelda(e.grd, 2, 4, QStringLiteral("07:00")));
        QVERIFY(Usuario::EscribirEnCelda(e.grd, 3, 4, QStringLiteral("25:00")));
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{QStringLiteral("Hora incorrecta\rDebe ser del tipo hora:minutos")});
        // The refused hour is not kept: the cell is blank, so the band has a start and no end.
        QCOMPARE(e.grd->GetText(3, 4), QString());
        // Leaves the cell that refused its text, so that the next one can be written.
        QVERIFY(Usuario::Tecla(QKeySequence(Qt::Key_Escape)));
        // The value is filled in, which leaves the missing end as the only reason for the save to
        // refuse the band.
        QVERIFY(Usuario::EscribirEnCelda(e.grd, 4, 4, QStringLiteral("10")));
        const QString bandas = QStringLiteral("SELECT count(*) FROM Agencias_CabecerasdeTrafico_HorariosPorteria WHERE CabeceraId = 1");
        const QString antes = b.Valor(bandas);
        Pruebas::LimpiarGanchos();
        QVERIFY(Usuario::Pulsar(e.cmdAceptar));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{QStringLiteral("Debe ingresar una hora válida")});
        // The save takes the user to the cell at fault: column 3, the end of the band, on row 4.
        QCOMPARE(e.grd->ActiveCol(), 3);
        QCOMPARE(e.grd->ActiveRow(), 4);
        QVERIFY(e.isVisible());
        QCOMPARE(b.Valor(bandas), antes);
    }

    // An annulment the server refuses: one message after the question (the
    // driver's own, or the list's for a refusing return value), the record
    // still active.
    void anulacionDeTiemposRechazada_data()
    {
        // A refusal by error shows the text of the server; one by return value carries no text,
        // and the list shows its own.
        QTest::addColumn<int>("forma");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("error del servidor") << int(RechazoServidor::Forma::Error) << "La cabecera tiene salidas abiertas";
        QTest::newRow("retorno") << int(RechazoServidor::Forma::Retorno) << "Error al realizar la operación.";
    }
    // Annuls the head office RET001 from the list, with the answer "Yes" queued, and checks that
    // the refusal leaves the record as it was.
    void anulacionDeTiemposRechazada()
    {
        QFETCH(int, forma);
        QFETCH(QString, mensaje);
        Base b;
        frmControlesSalidaTiempoSugerido l;
        QVERIFY(l.Cargar());
        QVERIFY(Usuario::Mostrar(&l));
        const int fila = Fila(l.grd, 3, QStringLiteral("RET001"));
        QVERIFY(fila > 0);
        QVERIFY(Usuario::ClicCelda(l.grd, 3, fila));
        RechazoServidor r(QStringLiteral("Agencias_CabecerasTrafico_Anular"), mensaje, RechazoServidor::Forma(forma), 1);
        Pruebas::LimpiarGanchos();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(l.cmdAnular));
        QCOMPARE(r.Rechazadas(), 1);
        // The first message is the question, so the refusal must be the only one left after it.
        QCOMPARE(Pruebas::TextosMostrados().mid(1), QStringList{mensaje});
        QCOMPARE(b.Valor(QStringLiteral("SELECT Anulado FROM Agencias_CabecerasTrafico WHERE Agencia = 'RET001'")),
                 QStringLiteral("0"));
    }

    // Walks through the list with an annulled head office: it cannot be modified, it can be
    // activated again, and an active one is opened for viewing.
    void listaDeTiemposSugeridos()
    {
        Base b;
        frmControlesSalidaTiempoSugerido l;
        QVERIFY(l.Cargar());
        QVERIFY(Usuario::Mostrar(&l));
        QVERIFY(l.grd->MaxRows() >= 3);
        const int mdp = Fila(l.grd, 3, QStringLiteral("MDP001"));
        QVERIFY(mdp > 0);
        QVERIFY(Usuario::ClicCelda(l.grd, 3, mdp));
        // The same button annuls and activates: on an annulled record its text changes, and its
        // letter with it. The press further down therefore activates the record.
        QCOMPARE(l.cmdAnular->text(), QStringLiteral("Activa&r"));
        QVERIFY(Usuario::Pulsar(l.cmdModificar));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{QStringLiteral("El registro se encuentra Anulado.")});
        Pruebas::LimpiarGanchos();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(l.cmdAnular));
        QVERIFY(Pruebas::TextosMostrados().contains(QStringLiteral("El registro se Activó con Exito.")));
        QCOMPARE(b.Valor(QStringLiteral("SELECT Anulado FROM Agencias_CabecerasTrafico WHERE Agencia = 'MDP001'")),
                 QStringLiteral("0"));
        // Viewing opens the editor read-only and reloads nothing.
        bool visto = false;
        Plataforma::GanchoModal::Guionar("frmControlesSalidaTiempoSugeridoABM", [&](QWidget* w) {
            auto* e = static_cast<frmControlesSalidaTiempoSugeridoABM*>(w);
            QVERIFY(Usuario::Mostrar(e));
            visto = true;
            // In viewing mode the save button gives way to the exit button and the lead times are
            // disabled, while the bands are still loaded and shown.
            QVERIFY(!e->cmdAceptar->isVisible());
            QVERIFY(e->cmdSalir->isVisible());
            QVERIFY(!e->fmeOtrasControles->isEnabled());
            QVERIFY(e->grd->MaxRows() > 0);
        });
        QVERIFY(Usuario::ClicCelda(l.grd, 3, 1));
        QVERIFY(Usuario::Pulsar(l.cmdConsultar));
        QVERIFY(visto);
    }
};

// The class declares Q_OBJECT inside a .cpp file, so the code that moc generates for it has to be
// included here, after the class is complete.
ZOLM_PRUEBA(PruebaControlesSalida)

#include "tst_ControlesSalida.moc"
