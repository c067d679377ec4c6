// Guard shifts against a fresh demo database: the driver list's marks (a
// stored driver moved and then removed is deleted), the board's search and
// its void button, the template editor's save with a refused driver and a
// second "Aceptar", the generation over five days with one refused day,
// a shift's change history and its printout, and the staff picker's none, one and
// many matches.
#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "AplicacionEnServidor.h"
#include "Pruebas.h"
#include "RechazoServidor.h"
#include "Usuario.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "SesionTripulacion.h"
#include "crew/guard_shifts/ConductoresGuardia.h"
#include "crew/guard_shifts/EditorConductores.h"
#include "crew/guard_shifts/frmAsistenciaGuardias.h"
#include "crew/guard_shifts/frmAsistenciaGuardiasDiferidas.h"
#include "crew/guard_shifts/frmCierreGuardias.h"
#include "crew/guard_shifts/frmGenerarGuardias.h"
#include "crew/guard_shifts/frmHoraGuardia.h"
#include "crew/guard_shifts/frmGuardias.h"
#include "crew/guard_shifts/frmGuardiasABM.h"
#include "crew/guard_shifts/frmPlantillasGuardias.h"
#include "crew/guard_shifts/frmPlantillasGuardiasABM.h"
#include "crew/guard_shifts/frmSeleccionaPersonal.h"
#include "platform/ControlReporte.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "ui/CalendarioMeses.h"
#include "ui/ClsSeguridad.h"
#include "ui/FuncionesVarias_Reportes.h"

// Qt Test runs the private slots one by one, and a slot ending in _data fills the table of rows
// for the slot whose name it carries. Apart from the driver list's marks, the tests open a Base of
// their own, drive a window through Usuario, and then compare three things: the messages recorded,
// the state of the window and the rows in the database. Dialogs and answers are scripted
// beforehand, because the press that opens them does not return until they close.
class PruebaGuardias : public QObject {
    Q_OBJECT

    struct Base : SesionTripulacion {
        // The message record is reached through static calls, so it outlives a test. Without this
        // clearing, Textos() could begin with texts from the test or data row before, and
        // comparisons on the first text or on the whole list would fail.
        Base() { Plataforma::GanchoMensajes::Limpiar(); }
    };

    // Gives the recorded texts in the order they were shown. Questions are recorded along with
    // notices, so after a confirmed operation the question is an entry too: laAnulacionRechazada
    // drops it with mid(1) before comparing. Tests that compare the whole list clear the record
    // just before the press they are about.
    static QStringList Textos()
    {
        QStringList t;
        for (const Plataforma::MensajeMostrado& m : Plataforma::GanchoMensajes::Mostrados())
            t << m.texto;
        return t;
    }

    // The next staff picker chooses this file number of its company.
    static void ElegirLegajo(const QString& legajo)
    {
        // The script is kept under the dialog's name and runs when that dialog opens, so this has
        // to be called before the press on "Agregar". The number is captured by value because this
        // function has returned by then. A QVERIFY that fails in here leaves the lambda alone: the
        // failure is recorded, but the calling test goes on to its next line.
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmSeleccionaPersonal"), [legajo](QWidget* w) {
            auto* p = qobject_cast<frmSeleccionaPersonal*>(w);
            QVERIFY(Usuario::Mostrar(p));
            QVERIFY(Usuario::Escribir(p->txtLegajo, legajo));
            // Return looks the number up before the accept button is pressed; accepting with no
            // driver chosen is answered with "No se ha elegido ningun empleado", as
            // elSelectorDePersonal checks.
            QVERIFY(Usuario::Tecla(QKeySequence(Qt::Key_Return)));
            QVERIFY(Usuario::Pulsar(p->cmdAceptar));
        });
    }

    // Drivers of Retiro that stand on no shift and no template.
    static QStringList LegajosLibres(const Base& b, int cuantos)
    {
        // The inner query orders and limits, and the outer one joins the numbers into one text
        // such as "a,b,c", which is then split. With too few free drivers the list is shorter, and
        // an empty text still splits into one empty entry, so callers check the size or the entry
        // itself. The ascending order matters: losConductoresRechazados compares these numbers
        // with a query that is also ordered by Legajo.
        return b.Valor(QStringLiteral("SELECT group_concat(Legajo) FROM (SELECT p.Legajo FROM Personal p WHERE p.Empresa = 'ZOL' "
                                      "AND p.Activo = 'S' AND p.Funcion = 'Conductor' AND p.Agencia = 'RET001' "
                                      "AND p.Legajo NOT IN (SELECT Legajo FROM GuardiasPersonal) "
                                      "AND p.Legajo NOT IN (SELECT Legajo FROM Guardias_Plantillas_Personal) "
                                      "ORDER BY p.Legajo LIMIT %1)")
                           .arg(cuantos))
            .split(QLatin1Char(','));
    }

    // A date ("dd/MM/yyyy") or an hour ("HH:mm") typed over the field and left
    // by Tab; an empty text clears it.
    static bool Teclear(QWidget* campo, const QString& texto)
    {
        // With no characters to type, the Delete key does the clearing. The steps are joined by
        // &&, so a step that fails stops the rest and the caller's QVERIFY reports it.
        if (texto.isEmpty())
            return Usuario::EscribirSobre(campo, QString()) && Usuario::Tecla(QKeySequence(Qt::Key_Delete)) && Usuario::Tab();
        // The separators are taken out and the digits alone are typed: "10/03/2026" goes in as
        // "10032026" and "21:30" as "2130". The text is copied first because remove() changes the
        // string it is called on.
        return Usuario::EscribirSobre(campo, QString(texto).remove(QLatin1Char('/')).remove(QLatin1Char(':'))) && Usuario::Tab();
    }

    // A refusal of the procedure for the calls whose argument (0 the first) starts with the value.
    static std::unique_ptr<RechazoServidor> RechazarCuando(const QString& procedimiento, int argumento, const QString& valor)
    {
        // The refusal lasts as long as the object does. It is handed back in a unique_ptr so that
        // a test can call reset() halfway and press "Aceptar" a second time with the server
        // accepting again.
        auto r = std::make_unique<RechazoServidor>(procedimiento, QStringLiteral("Rechazo de prueba"));
        // The match is by prefix after trimming, so a date alone matches an argument that carries
        // a date and an hour. A short number would also match longer ones that begin with it, so
        // pass the whole value. A call with fewer arguments gives an empty text here and does not
        // match a value that has characters.
        r->Cuando([argumento, valor](const QStringList& a) { return a.value(argumento).trimmed().startsWith(valor); });
        return r;
    }

private Q_SLOTS:
    // ---- the driver list's marks

    void lasMarcasDeLaLista_data()
    {
        // "envios" is what the list would send, in list order: I, the driver and the order for a
        // row to write, D and the driver for a row to delete. "filas" is what the user sees, each
        // driver with his order.
        QTest::addColumn<QStringList>("pasos");
        QTest::addColumn<QStringList>("envios");
        QTest::addColumn<QStringList>("filas");
        // Loaded A 1, B 2, C 3; each step: "+X" add, "-X" remove, "^X" up, "vX" down.
        QTest::newRow("nada") << QStringList{} << QStringList{} << QStringList{"A1", "B2", "C3"};
        // Moving C up swaps the order numbers of two rows, C from 3 to 2 and B from 2 to 3, so
        // both have to be written although one was moved.
        QTest::newRow("C sube") << QStringList{"^C"} << QStringList{"IC2", "IB3"} << QStringList{"A1", "C2", "B3"};
        // The remaining orders are not closed up: C keeps 3 after B leaves, so it needs no mark
        // and nothing is sent for it.
        QTest::newRow("quitar guardado") << QStringList{"-B"} << QStringList{"DB"} << QStringList{"A1", "C3"};
        // The move marks A and B for writing, and the removal then has to turn A's mark into a
        // deletion. If A simply lost its mark, its stored row would stay in the table. B keeps the
        // order 1 it got from the swap.
        QTest::newRow("movido y quitado") << QStringList{"vA", "-A"} << QStringList{"IB1", "DA"} << QStringList{"B1", "C3"};
        // B is stored, so adding it back cancels the deletion and leaves a single write. It goes
        // to the end with order 4, one above the highest order in the list, which is C's 3.
        QTest::newRow("quitado y agregado") << QStringList{"-B", "+B"} << QStringList{"IB4"} << QStringList{"A1", "C3", "B4"};
        // Adding B back does not make it count as a new driver: its row is still stored, so the
        // second removal has to ask for the deletion again.
        QTest::newRow("reagregado y quitado") << QStringList{"-B", "+B", "-B"} << QStringList{"DB"}
                                              << QStringList{"A1", "C3"};
        // D was not in the loaded list, so removing it leaves nothing to delete and nothing is
        // sent.
        QTest::newRow("nuevo y quitado") << QStringList{"+D", "-D"} << QStringList{} << QStringList{"A1", "B2", "C3"};
        QTest::newRow("nuevo") << QStringList{"+D"} << QStringList{"ID4"} << QStringList{"A1", "B2", "C3", "D4"};
        // The removed B stays in the list between the other two but is skipped by the move: C
        // changes places with A, taking order 1 and giving it 3. The sends come out as C, B, A
        // because B keeps its position in the middle.
        QTest::newRow("salta el quitado") << QStringList{"-B", "^C"} << QStringList{"IC1", "DB", "IA3"}
                                          << QStringList{"C1", "A3"};
        // A move past the end of the list, or adding a driver who is already in it, has to leave
        // the rows unmarked; a stray mark would cause a needless write.
        QTest::newRow("primero no sube") << QStringList{"^A"} << QStringList{} << QStringList{"A1", "B2", "C3"};
        QTest::newRow("ya esta") << QStringList{"+A"} << QStringList{} << QStringList{"A1", "B2", "C3"};
    }
    void lasMarcasDeLaLista()
    {
        QFETCH(QStringList, pasos);
        QFETCH(QStringList, envios);
        QFETCH(QStringList, filas);
        ConductoresGuardia l;
        // Loads drivers A, B and C with orders 1, 2 and 3, as if read from the database. Loaded
        // rows carry no mark, which the row "nada" checks by expecting no sends.
        for (int i = 0; i < 3; ++i)
            l.Cargar({QStringLiteral("ZOL"), QString(QChar('A' + i)), QString(), QString(), QString(), QString(), i + 1});
        // Looks for the driver among the rows not removed, since a removed row stays in Filas with
        // its mark. The steps in the table name drivers who are visible at that moment, so the -1
        // for an absent driver does not reach Quitar or Mover.
        const auto indice = [&l](const QString& legajo) {
            for (int i = 0; i < l.Filas.size(); ++i)
                if (l.Filas.at(i).Legajo == legajo && !l.Filas.at(i).Quitado())
                    return i;
            return -1;
        };
        for (const QString& paso : pasos) {
            const QString legajo = paso.mid(1);
            // Agregar reports through this flag that the driver was in the list already. The test
            // does not read it; the row "ya esta" judges by the rows and marks left behind.
            bool ya = false;
            switch (paso.at(0).toLatin1()) {
            case '+': l.Agregar(QStringLiteral("ZOL"), legajo, QString(), &ya); break;
            case '-': l.Quitar(indice(legajo)); break;
            case '^': l.Mover(indice(legajo), -1); break;
            case 'v': l.Mover(indice(legajo), 1); break;
            }
        }
        QStringList enviados, visibles;
        for (const ConductorGuardia& f : l.Filas) {
            if (f.Marca == QLatin1String("I"))
                enviados << QStringLiteral("I") + f.Legajo + QString::number(f.Orden);
            else if (f.Marca == QLatin1String("D"))
                enviados << QStringLiteral("D") + f.Legajo;
            if (!f.Quitado())
                visibles << f.Legajo + QString::number(f.Orden);
        }
        QCOMPARE(enviados, envios);
        QCOMPARE(visibles, filas);
    }

    // ---- the board

    void elTableroBuscaYAnula()
    {
        Base b;
        const QString hoy = RelojSistema::Hoy().toString(Qt::ISODate);
        // The shift GM is moved to today so that the range the board opens with, which starts on
        // the first of this month, takes it in on whatever day the test runs.
        b.Sql(QStringLiteral("UPDATE Guardias SET Desde = '%1 01:00:00', Hasta = '%1 09:00:00' "
                             "WHERE AgenciaTrafico = 'RET001' AND Codigo = 'GM'")
                  .arg(hoy));
        frmGuardias v;
        v.Cargar();
        QVERIFY(Usuario::Mostrar(&v));
        // The check box for all offices has to agree with the combo: it is ticked exactly when no
        // office is chosen.
        QVERIFY(v.chkTodasAgencias->isChecked() == v.cboOfiTrafico->currentText().isEmpty());
        QCOMPARE(v.txtFechaDesde->Fecha(), QDate(RelojSistema::Hoy().year(), RelojSistema::Hoy().month(), 1));
        QCOMPARE(v.txtHoraHasta->Hora(), QTime(23, 59));
        // Grid rows count from 1, row 0 being the titles, so 0 can stand for "not found". The loop
        // does not stop at a match, so with several the last one is kept.
        int fila = 0;
        for (int f = 1; f <= v.griGuardias->MaxRows(); ++f)
            if (v.griGuardias->GetText(frmGuardias::ColOfiTrafico, f).trimmed() == QLatin1String("RET001")
                && v.griGuardias->GetText(frmGuardias::ColCodigo, f).trimmed() == QLatin1String("GM"))
                fila = f;
        QVERIFY(fila > 0);
        QCOMPARE(v.griGuardias->GetText(frmGuardias::ColEmpresaDesc, fila), QStringLiteral("ZOL Zolm Bus"));
        const QString id = v.griGuardias->GetText(frmGuardias::ColId, fila).trimmed();
        QVERIFY(Usuario::ClicCelda(v.griGuardias, frmGuardias::ColCodigo, fila));
        QCOMPARE(v.cmdAnular->text(), QStringLiteral("Anula&r"));
        // The confirmation is asked while the button is being pressed, so the answer has to be
        // queued before the press.
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(v.cmdAnular));
        QCOMPARE(b.Cuenta("SELECT Anulado FROM Guardias WHERE GuardiaId = " + id), 1);
        QVERIFY(Textos().contains(QStringLiteral("La guardia se Anuló con Exito.")));
        // A voided shift is refused for modifying, and reactivated.
        int anulada = 0;
        // The row is looked up again by its identifier, because the board may list the shift in
        // another place after the voiding and the row number kept before can no longer be relied
        // on.
        for (int f = 1; f <= v.griGuardias->MaxRows(); ++f)
            if (v.griGuardias->GetText(frmGuardias::ColId, f).trimmed() == id)
                anulada = f;
        QVERIFY(anulada > 0);
        QVERIFY(Usuario::ClicCelda(v.griGuardias, frmGuardias::ColCodigo, anulada));
        QCOMPARE(v.cmdAnular->text(), QStringLiteral("Activa&r"));
        QVERIFY(Usuario::Pulsar(v.cmdModificar));
        QCOMPARE(Textos().last(), QStringLiteral("La guardia se encuentra Anulada."));
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        // The same button voids and reactivates; which one it does follows the state of the chosen
        // row, as its caption showed above. The flag in the table goes from 1 back to 0.
        QVERIFY(Usuario::Pulsar(v.cmdAnular));
        QCOMPARE(b.Cuenta("SELECT Anulado FROM Guardias WHERE GuardiaId = " + id), 0);
        QCOMPARE(Textos().last(), QStringLiteral("La guardia se Activó con Exito."));
    }

    // Shifts generated from a template opened from the board show on the
    // board when the templates list closes, the shift chosen before still
    // chosen; no "Buscar" needed, also for days past the board's range
    // (a week generated at the end of a month), which the range takes in.
    void elTableroMuestraLasGuardiasGeneradas_data()
    {
        // The shifts are generated three and four days ahead. A range of ten days holds them
        // already, while a range of one day has to grow before they can be seen.
        QTest::addColumn<int>("hasta");   // the board's range: from today to so many days on
        QTest::newRow("dentro del rango") << 10;
        QTest::newRow("más allá del rango") << 1;
    }
    void elTableroMuestraLasGuardiasGeneradas()
    {
        QFETCH(int, hasta);
        Base b;
        const QDate hoy = RelojSistema::Hoy();
        frmGuardias v;
        v.Cargar();
        QVERIFY(Usuario::Mostrar(&v));
        QVERIFY(Teclear(v.txtFechaDesde, hoy.toString(QStringLiteral("dd/MM/yyyy"))));
        QVERIFY(Teclear(v.txtFechaHasta, hoy.addDays(hasta).toString(QStringLiteral("dd/MM/yyyy"))));
        QVERIFY(Usuario::Pulsar(v.cmdBuscar));
        QVERIFY(v.griGuardias->MaxRows() > 0);
        QVERIFY(Usuario::ClicCelda(v.griGuardias, frmGuardias::ColCodigo, 1));
        // The identifier is kept instead of the row number, since the generated shifts may push
        // this one to another row when the board is filled again.
        const QString elegida = v.griGuardias->GetText(frmGuardias::ColId, 1).trimmed();
        // Counts on the grid, not in the database, so it tells whether the board was really
        // refreshed. Each comparison adds 1 or 0 to the total.
        const auto generadas = [&] {
            int n = 0;
            for (int f = 1; f <= v.griGuardias->MaxRows(); ++f)
                n += v.griGuardias->GetText(frmGuardias::ColDescripcion, f).trimmed() == QLatin1String("Generada de prueba");
            return n;
        };
        QCOMPARE(generadas(), 0);
        // Scripts are found by dialog name, so this one can be registered first although it opens
        // second, from inside the templates list. Both capture local variables by reference, which
        // holds because the dialogs open and close during the press on cmdPlantillasGuardias
        // below.
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmGenerarGuardias"), [&](QWidget* w) {
            auto* g = qobject_cast<frmGenerarGuardias*>(w);
            QVERIFY(Usuario::Mostrar(g));
            QVERIFY(Usuario::EscribirSobre(g->txtDescripcion, QStringLiteral("Generada de prueba")));
            for (int i = 3; i <= 4; ++i)
                QVERIFY(g->ssCalendario->AgregarSeleccion(hoy.addDays(i)));
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            QVERIFY(Usuario::Pulsar(g->cmdAceptar));
        });
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmPlantillasGuardias"), [&](QWidget* w) {
            auto* p = qobject_cast<frmPlantillasGuardias*>(w);
            QVERIFY(Usuario::Mostrar(p));
            int fila = 0;
            // Keeps the first template that is not annulled: once "fila" has a value, the
            // conditional keeps that value through the rest of the loop.
            for (int f = 1; f <= p->griPlantillas->MaxRows(); ++f)
                if (p->griPlantillas->GetText(frmPlantillasGuardias::ColAnulado, f).trimmed() == QLatin1String("0"))
                    fila = fila ? fila : f;
            QVERIFY(fila > 0);
            QVERIFY(Usuario::ClicCelda(p->griPlantillas, frmPlantillasGuardias::ColDescripcion, fila));
            QVERIFY(Usuario::Pulsar(p->cmdGenerarGuardias));
            // The generation window has closed by the time the press returns, so the list is shown
            // again before its own cancel button is pressed. Closing the list is the moment at
            // which the board has to refresh.
            QVERIFY(Usuario::Mostrar(p));
            QVERIFY(Usuario::Pulsar(p->cmdCancelar));
        });
        QVERIFY(Usuario::Pulsar(v.cmdPlantillasGuardias));
        // The table is checked before the grid, so a failure here points at the generation and a
        // failure in the next line at the board's refresh.
        QCOMPARE(b.Cuenta("SELECT count(*) FROM Guardias WHERE Descripcion = 'Generada de prueba'"), 2);
        QCOMPARE(generadas(), 2);
        QCOMPARE(v.txtFechaDesde->Fecha(), hoy);
        // The last generated day is today plus 4. With a range of 10 days the end stays at 10, and
        // with 1 day it moves to 4; the start is left where the user put it.
        QCOMPARE(v.txtFechaHasta->Fecha(), hoy.addDays(std::max(hasta, 4)));
        QCOMPARE(v.griGuardias->GetText(frmGuardias::ColId, v.griGuardias->ActiveRow()).trimmed(), elegida);
    }

    // An annulment the server refuses, of a shift or of a template: one
    // message (the driver's own, or the list's for a refusing return value),
    // the row still active and the one chosen.
    void laAnulacionRechazada_data()
    {
        // "forma" travels as an int and is cast back to the enum when the refusal is built. An
        // error of the server shows its own text, while a refusing return value brings no text to
        // show, so the window's general message is expected.
        QTest::addColumn<bool>("plantilla");
        QTest::addColumn<int>("forma");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("guardia, error del servidor") << false << int(RechazoServidor::Forma::Error) << "La guardia tiene asistencias";
        QTest::newRow("guardia, retorno") << false << int(RechazoServidor::Forma::Retorno) << "Error al realizar la operación.";
        QTest::newRow("plantilla, error del servidor") << true << int(RechazoServidor::Forma::Error) << "La plantilla tiene guardias";
        QTest::newRow("plantilla, retorno") << true << int(RechazoServidor::Forma::Retorno) << "Error al realizar la operación.";
    }
    void laAnulacionRechazada()
    {
        QFETCH(bool, plantilla);
        QFETCH(int, forma);
        QFETCH(QString, mensaje);
        Base b;
        const QString hoy = RelojSistema::Hoy().toString(Qt::ISODate);
        b.Sql(QStringLiteral("UPDATE Guardias SET Desde = '%1 01:00:00', Hasta = '%1 09:00:00' "
                             "WHERE AgenciaTrafico = 'RET001' AND Codigo = 'GM'")
                  .arg(hoy));
        // The two windows have no common type with a grid and an annul button, so each branch
        // fills the same set of pointers and column numbers and the rest of the test serves both.
        // The window owns the grid and the button, and "ventana" owns the window.
        std::unique_ptr<QWidget> ventana;
        vaSpread* g = nullptr;
        QPushButton* anular = nullptr;
        int colOficina = 0, colCodigo = 0, colId = 0;
        QString codigo, tabla;
        if (plantilla) {
            auto* v = new frmPlantillasGuardias;
            ventana.reset(v);
            v->Cargar();
            g = v->griPlantillas, anular = v->cmdAnular;
            colOficina = frmPlantillasGuardias::ColOfiTrafico, colCodigo = frmPlantillasGuardias::ColCodigo,
            colId = frmPlantillasGuardias::ColId;
            // "tabla" ends in the condition's equals sign, so that adding the identifier completes
            // the query, for instance "SELECT Anulado FROM Guardias WHERE GuardiaId = " followed
            // by the number.
            codigo = QStringLiteral("1"), tabla = QStringLiteral("Guardias_Plantillas WHERE PlantillaId = ");
        } else {
            auto* v = new frmGuardias;
            ventana.reset(v);
            v->Cargar();
            g = v->griGuardias, anular = v->cmdAnular;
            colOficina = frmGuardias::ColOfiTrafico, colCodigo = frmGuardias::ColCodigo, colId = frmGuardias::ColId;
            codigo = QStringLiteral("GM"), tabla = QStringLiteral("Guardias WHERE GuardiaId = ");
        }
        QVERIFY(Usuario::Mostrar(ventana.get()));
        int fila = 0;
        for (int f = 1; f <= g->MaxRows(); ++f)
            if (g->GetText(colOficina, f).trimmed() == QLatin1String("RET001") && g->GetText(colCodigo, f).trimmed() == codigo)
                fila = f;
        QVERIFY2(fila > 0, "the demo lacks an active row of Retiro on the board");
        const QString id = g->GetText(colId, fila).trimmed();
        QVERIFY(Usuario::ClicCelda(g, colCodigo, fila));
        RechazoServidor r(plantilla ? QStringLiteral("Guardias_Plantillas_Anular") : QStringLiteral("Guardias_Anular"), mensaje,
                          RechazoServidor::Forma(forma), 1);
        // Clearing here makes the confirmation the first text recorded. After mid(1) drops it, the
        // comparison below holds just when one further message was shown and it was the expected
        // one.
        Plataforma::GanchoMensajes::Limpiar();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(anular));
        QCOMPARE(r.Rechazadas(), 1);
        QCOMPARE(Textos().mid(1), QStringList{mensaje});
        QCOMPARE(b.Cuenta("SELECT Anulado FROM " + tabla + id), 0);
        // The chosen row is checked by identifier, so the test also holds if the board was filled
        // again after the refusal.
        QCOMPARE(g->GetText(colId, g->ActiveRow()).trimmed(), id);
    }

    void elTableroRevisaLasFechas_data()
    {
        QTest::addColumn<QString>("desde");
        QTest::addColumn<QString>("horaDesde");
        QTest::addColumn<QString>("hasta");
        QTest::addColumn<QString>("horaHasta");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("foco");
        // The focus goes to the field that has to change: with equal dates the hour is at fault,
        // 10:00 against 09:00, so the end hour gets it. When the date itself is later, as in the
        // next row, the end date does.
        QTest::newRow("misma fecha, hora mayor") << "10/03/2026" << "10:00" << "10/03/2026" << "09:00"
                                                 << "Fecha Desde no puede ser mayor a Fecha Hasta." << "txtHoraHasta";
        QTest::newRow("fecha mayor") << "11/03/2026" << "00:00" << "10/03/2026" << "23:59"
                                     << "Fecha Desde no puede ser mayor a Fecha Hasta." << "txtFechaHasta";
        // An empty message stands for a search that goes ahead. Equal start and end are accepted,
        // so the comparison refuses only a start later than the end.
        QTest::newRow("iguales") << "10/03/2026" << "10:00" << "10/03/2026" << "10:00" << "" << "";
        // An emptied start is reported by a message of its own, and the focus goes to the start
        // date instead of to an end field.
        QTest::newRow("sin desde") << "" << "10:00" << "10/03/2026" << "10:00" << "Ingrese una Fecha Desde válida."
                                   << "txtFechaDesde";
        QTest::newRow("limites") << "02/01/1900" << "00:00" << "06/06/2079" << "23:59" << "" << "";
    }
    void elTableroRevisaLasFechas()
    {
        QFETCH(QString, desde);
        QFETCH(QString, horaDesde);
        QFETCH(QString, hasta);
        QFETCH(QString, horaHasta);
        QFETCH(QString, mensaje);
        QFETCH(QString, foco);
        Base b;
        frmGuardias v;
        v.Cargar();
        QVERIFY(Usuario::Mostrar(&v));
        QVERIFY(Teclear(v.txtFechaDesde, desde));
        QVERIFY(Teclear(v.txtHoraDesde, horaDesde));
        QVERIFY(Teclear(v.txtFechaHasta, hasta));
        QVERIFY(Teclear(v.txtHoraHasta, horaHasta));
        // Cleared after the typing, so that the comparison concerns the messages of the search and
        // not those a field might show on being left.
        Plataforma::GanchoMensajes::Limpiar();
        QVERIFY(Usuario::Pulsar(v.cmdBuscar));
        if (mensaje.isEmpty()) {
            QVERIFY2(Textos().isEmpty(), qPrintable(Textos().join("/")));
            return;
        }
        QCOMPARE(Textos(), QStringList{mensaje});
        // The window's own focusWidget() is asked because it remembers the child that holds the
        // focus within this window, even if the window is not the active one on the machine
        // running the tests. The null check turns "no focus" into an empty name, which fails the
        // comparison instead of crashing.
        QCOMPARE(v.focusWidget() ? v.focusWidget()->objectName() : QString(), foco);
    }

    // A shift of today from 10:00 to 18:00 is listed when its period meets
    // the range typed, its ends included: the range may end when it starts,
    // start when it ends, be a single minute, or end today.
    void elTableroListaLoQueTocaElRango_data()
    {
        QTest::addColumn<int>("diaDesde");   // from today
        QTest::addColumn<QString>("horaDesde");
        QTest::addColumn<int>("diaHasta");
        QTest::addColumn<QString>("horaHasta");
        QTest::addColumn<bool>("listada");
        // The rule under test is that the shift starts no later than the range ends and ends no
        // earlier than the range starts. A range ending at 10:00 meets a shift starting at 10:00,
        // and one ending at 09:59 does not; a range starting at 18:00 meets its end, and one
        // starting at 18:01 does not.
        QTest::newRow("empieza al terminar el rango") << 0 << "00:00" << 0 << "10:00" << true;
        QTest::newRow("empieza un minuto después") << 0 << "00:00" << 0 << "09:59" << false;
        QTest::newRow("termina al empezar el rango") << 0 << "18:00" << 0 << "23:59" << true;
        QTest::newRow("terminó un minuto antes") << 0 << "18:01" << 0 << "23:59" << false;
        QTest::newRow("un solo minuto, dentro") << 0 << "12:00" << 0 << "12:00" << true;
        QTest::newRow("hasta hoy") << -10 << "00:00" << 0 << "23:59" << true;
        QTest::newRow("hasta ayer") << -10 << "00:00" << -1 << "23:59" << false;
        QTest::newRow("desde mañana") << 1 << "00:00" << 5 << "23:59" << false;
    }
    void elTableroListaLoQueTocaElRango()
    {
        QFETCH(int, diaDesde);
        QFETCH(QString, horaDesde);
        QFETCH(int, diaHasta);
        QFETCH(QString, horaHasta);
        QFETCH(bool, listada);
        Base b;
        const QDate hoy = RelojSistema::Hoy();
        // The shift gets a fixed identifier, 9800, and is looked for by it below, so the demo's
        // own shifts in the same range do not affect the result.
        b.Sql(QStringLiteral("INSERT INTO Guardias (GuardiaId, Empresa, AgenciaTrafico, Codigo, Descripcion, Desde, Hasta) "
                             "VALUES (9800, 'ZOL', 'RET001', 'T98', 'Del rango', '%1 10:00:00', '%1 18:00:00')")
                  .arg(hoy.toString(Qt::ISODate)));
        frmGuardias v;
        v.Cargar();
        QVERIFY(Usuario::Mostrar(&v));
        const QString formato = QStringLiteral("dd/MM/yyyy");
        QVERIFY(Teclear(v.txtFechaDesde, hoy.addDays(diaDesde).toString(formato)));
        QVERIFY(Teclear(v.txtHoraDesde, horaDesde));
        QVERIFY(Teclear(v.txtFechaHasta, hoy.addDays(diaHasta).toString(formato)));
        QVERIFY(Teclear(v.txtHoraHasta, horaHasta));
        Plataforma::GanchoMensajes::Limpiar();
        QVERIFY(Usuario::Pulsar(v.cmdBuscar));
        // The search may say something when it finds nothing, so silence is demanded only of the
        // rows where the shift has to be listed.
        QVERIFY2(Textos().isEmpty() || !listada, qPrintable(Textos().join('|')));
        int filas = 0;
        // Counts the rows instead of stopping at the first, so a shift listed twice fails as well.
        for (int f = 1; f <= v.griGuardias->MaxRows(); ++f)
            filas += v.griGuardias->GetText(frmGuardias::ColId, f).trimmed() == QLatin1String("9800");
        QCOMPARE(filas, listada ? 1 : 0);
    }

    // ---- the template editor

    void laPlantillaSeGrabaConSusConductores()
    {
        Base b;
        const QStringList libres = LegajosLibres(b, 3);
        QCOMPARE(libres.size(), 3);
        frmPlantillasGuardiasABM e;
        // 0 opens the editor for a new template and 1 for a modification. The fields are set
        // before Cargar(), which fills the controls from them.
        e.TipoOperacion = 0;
        e.Empresa = QStringLiteral("ZOL Zolm Bus");
        e.OficinaDeTrafico = QStringLiteral("RET001");
        e.PermiteCambiarOfiTrafico = true;
        e.Cargar();
        QVERIFY(Usuario::Mostrar(&e));
        QCOMPARE(e.txtCodigo->text(), QStringLiteral("(Nuevo)"));
        QCOMPARE(e.HorasGuardia, 8);
        QCOMPARE(e.txtHoraHasta->Value(), QStringLiteral("08:00"));
        QVERIFY(Usuario::EscribirSobre(e.txtHoraDesde, QStringLiteral("2200")));
        // The end follows the start by HorasGuardia: 22:00 plus 8 hours is 30:00, shown as 06:00.
        // The property FinPropuesto, checked next, marks the end as proposed by the editor and not
        // typed by the user.
        QCOMPARE(e.txtHoraHasta->Value(), QStringLiteral("06:00"));
        QCOMPARE(e.txtHoraHasta->property("FinPropuesto").toBool(), true);
        QVERIFY(Usuario::Escribir(e.txtDescripcion, QStringLiteral("Noche de prueba")));
        for (const QString& l : libres) {
            // One script serves one picker, so it is registered again before every press. The
            // editor is shown again afterwards because the picker has been in front of it.
            ElegirLegajo(l);
            QVERIFY(Usuario::Pulsar(e.cmdAgregar));
            QVERIFY(Usuario::Mostrar(&e));
        }
        // The same driver a second time: the picker accepts him, and it is the editor that turns
        // him down, with its message and the list still at three.
        ElegirLegajo(libres.at(0));
        QVERIFY(Usuario::Pulsar(e.cmdAgregar));
        QVERIFY(Usuario::Mostrar(&e));
        QCOMPARE(Textos().last(), QStringLiteral("El conductor ya se encuentra asignado a la plantilla."));
        QCOMPARE(e.Conductores->Lista.Visibles(), 3);
        // The second driver is refused: the header stands, the window stays
        // open as a modification and sends only him again.
        auto rechazo = RechazarCuando(QStringLiteral("Guardias_Plantillas_Personal_Ins"), 2, libres.at(1));
        QVERIFY(Usuario::Pulsar(e.cmdAceptar));
        QVERIFY(e.isVisible());
        QVERIFY(Textos().last().contains(libres.at(1)));
        // Once the header is stored the editor has to change from new to modification and keep the
        // identifier it was given. Otherwise the second "Aceptar" would store a second template;
        // the count by description below makes sure there is one.
        QCOMPARE(e.TipoOperacion, 1);
        const QString id = QString::number(e.PlantillaID);
        QCOMPARE(b.Cuenta("SELECT count(*) FROM Guardias_Plantillas WHERE PlantillaId = " + id), 1);
        // The drivers are sent one by one and a refusal does not stop the rest: the first and the
        // third are stored, hence 2.
        QCOMPARE(b.Cuenta("SELECT count(*) FROM Guardias_Plantillas_Personal WHERE PlantillaId = " + id), 2);
        rechazo.reset();
        QVERIFY(Usuario::Pulsar(e.cmdAceptar));
        QVERIFY(!e.isVisible());
        QCOMPARE(b.Cuenta("SELECT count(*) FROM Guardias_Plantillas WHERE Descripcion = 'Noche de prueba'"), 1);
        // The driver refused at first still gets order 2 on the second attempt. The list kept the
        // orders the user saw, so he is not sent to the end.
        QCOMPARE(b.Valor("SELECT group_concat(Legajo || ':' || Orden) FROM (SELECT * FROM Guardias_Plantillas_Personal "
                         "WHERE PlantillaId = " + id + " ORDER BY Orden)"),
                 libres.at(0) + ":1," + libres.at(1) + ":2," + libres.at(2) + ":3");
        QCOMPARE(b.Valor("SELECT HoraDesde || '-' || HoraHasta FROM Guardias_Plantillas WHERE PlantillaId = " + id),
                 QStringLiteral("22:00-06:00"));

        // Modifying: the first driver moved down and then removed is deleted.
        frmPlantillasGuardiasABM m;
        // For a modification the caller passes the stored values in, as text. Cargar() shows them
        // and reads the template's drivers from the database.
        m.TipoOperacion = 1;
        m.PlantillaID = id.toInt();
        m.Empresa = QStringLiteral("ZOL");
        m.OficinaDeTrafico = QStringLiteral("RET001");
        m.Codigo = b.Valor("SELECT Codigo FROM Guardias_Plantillas WHERE PlantillaId = " + id);
        m.Descripcion = QStringLiteral("Noche de prueba");
        m.HoraDesde = QStringLiteral("22:00");
        m.HoraHasta = QStringLiteral("06:00");
        m.PermiteCambiarOfiTrafico = true;
        m.Cargar();
        QVERIFY(Usuario::Mostrar(&m));
        QCOMPARE(m.txtHoraHasta->Value(), QStringLiteral("06:00"));
        QCOMPARE(m.grdEmpleados->MaxRows(), 3);
        // Filling the controls while loading must not count as a change by the user.
        QVERIFY(!m.HayCambiosSinGuardar());
        QVERIFY(Usuario::ClicCelda(m.grdEmpleados, 2, 1));
        QVERIFY(Usuario::Pulsar(m.cmdAbajo));
        // The chosen row follows the driver who was moved, so the removal that comes next falls on
        // him. If the selection stayed on row 1, the second driver would be removed instead.
        QCOMPARE(m.grdEmpleados->ActiveRow(), 2);
        QVERIFY(Usuario::Pulsar(m.cmdEliminar));
        // A removed driver's row is hidden, not taken out of the grid, so rows keep matching the
        // entries of the list, where his deletion waits for "Aceptar".
        QVERIFY(m.grdEmpleados->RowHidden(2));
        QVERIFY(Usuario::Pulsar(m.cmdAceptar));
        QVERIFY(!m.isVisible());
        // The swap gave the second driver order 1, the first was deleted, and the third keeps 3:
        // the gap is left as it is.
        QCOMPARE(b.Valor("SELECT group_concat(Legajo || ':' || Orden) FROM (SELECT * FROM Guardias_Plantillas_Personal "
                         "WHERE PlantillaId = " + id + " ORDER BY Orden)"),
                 libres.at(1) + ":1," + libres.at(2) + ":3");
    }

    // ---- the generation

    void laGeneracionListaLosDiasRechazados()
    {
        Base b;
        const QDate hoy = RelojSistema::Hoy();
        frmGenerarGuardias g;
        g.PlantillaID = 1;
        g.Empresa = QStringLiteral("ZOL Zolm Bus");
        g.OficinaDeTrafico = QStringLiteral("RET001 Tráfico Retiro");
        g.Codigo = QStringLiteral("1");
        g.Descripcion = QStringLiteral("Guardia mañana Retiro");
        g.HoraDesde = QStringLiteral("20:00");
        g.HoraHasta = QStringLiteral("08:00");
        g.Cargar();
        QVERIFY(Usuario::Mostrar(&g));
        QCOMPARE(g.grdEmpleados->MaxRows(), 3);
        // Days gone by cannot be picked. On the first of the month yesterday belongs to another
        // month, so the check is waived that day.
        QVERIFY(!g.ssCalendario->DiaHabilitado(hoy.addDays(-1)) || hoy.day() == 1);
        // One day already holds the template's code, one is refused.
        b.Sql(QStringLiteral("INSERT INTO Guardias (GuardiaId, Empresa, AgenciaTrafico, Codigo, Descripcion, Desde, Hasta) "
                             "VALUES (9001, 'ZOL', 'RET001', '1', 'Ya estaba', '%1 06:00:00', '%1 14:00:00')")
                  .arg(hoy.addDays(3).toString(Qt::ISODate)));
        // The days picked in the calendar (its own tests click them).
        for (int i = 1; i <= 5; ++i)
            QVERIFY(g.ssCalendario->AgregarSeleccion(hoy.addDays(i)));
        // The procedure receives the day in its third argument as MM/dd/yyyy, while the window and
        // its report write dd/MM/yyyy, so the same day is formatted in two ways in this test.
        auto rechazo = RechazarCuando(QStringLiteral("Guardias_INSERT_FROM_Guardias_Plantillas"), 2,
                                      hoy.addDays(4).toString(QStringLiteral("MM/dd/yyyy")));
        // The driver at the top goes last.
        QVERIFY(Usuario::ClicCelda(g.grdEmpleados, 2, 1));
        // Two presses take the driver from row 1 to row 3, since the selection goes along with
        // him. Row 3 is then read to know who must be stored last.
        QVERIFY(Usuario::Pulsar(g.cmdAbajo));
        QVERIFY(Usuario::Pulsar(g.cmdAbajo));
        const QString ultimo = g.grdEmpleados->GetText(2, 3);
        Plataforma::GanchoMensajes::Limpiar();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(g.cmdAceptar));
        QVERIFY(g.isVisible());
        QCOMPARE(Textos().first(), QStringLiteral("Se van a generar 5 guardias.\n¿Desea continuar?"));
        const QString informe = Textos().last();
        // Five days were picked, one was already taken and one is refused, which leaves 3
        // generated. The first text recorded is the question and the last is this report.
        QVERIFY2(informe.startsWith(QStringLiteral("Se generaron 3 guardias.\n")), qPrintable(informe));
        QVERIFY(informe.contains(hoy.addDays(3).toString(QStringLiteral("dd/MM/yyyy"))));
        QVERIFY(informe.contains(QStringLiteral("por un error al grabar:\n\n") + hoy.addDays(4).toString(QStringLiteral("dd/MM/yyyy"))));
        // The two kinds of day are kept apart: a day that already holds the template's code was
        // skipped on purpose, while a failed one is worth sending again.
        QCOMPARE(g.FechasSalteadas, QStringList{hoy.addDays(3).toString(QStringLiteral("dd/MM/yyyy"))});
        QCOMPARE(g.FechasFallidas, QStringList{hoy.addDays(4).toString(QStringLiteral("dd/MM/yyyy"))});
        // The shift inserted by hand for the third day was given no PlantillaId, so it is not
        // counted here.
        QCOMPARE(b.Cuenta("SELECT count(*) FROM Guardias WHERE PlantillaId = 1"), 3);
        // A night shift ends the next morning; the drivers go in the order shown.
        QCOMPARE(b.Valor("SELECT Desde || '|' || Hasta FROM Guardias WHERE PlantillaId = 1 AND date(Desde) = '"
                         + hoy.addDays(1).toString(Qt::ISODate) + "'"),
                 hoy.addDays(1).toString(Qt::ISODate) + " 20:00:00|" + hoy.addDays(2).toString(Qt::ISODate) + " 08:00:00");
        // Three shifts with three drivers each make 9 entries. The next check finds the driver
        // moved to the bottom with order 3 in the three of them.
        QCOMPARE(b.Cuenta("SELECT count(*) FROM GuardiasPersonal gp JOIN Guardias g ON g.GuardiaId = gp.GuardiaId "
                          "WHERE g.PlantillaId = 1"),
                 9);
        QCOMPARE(b.Cuenta("SELECT count(*) FROM GuardiasPersonal gp JOIN Guardias g ON g.GuardiaId = gp.GuardiaId "
                          "WHERE g.PlantillaId = 1 AND gp.Orden = 3 AND gp.Legajo = " + ultimo),
                 3);
        // Again on the same days: the created ones are passed over.
        rechazo.reset();
        // A question is asked on every "Aceptar", so a new answer has to be queued for the second
        // one.
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(g.cmdAceptar));
        QVERIFY(!g.isVisible());
        // On the second pass the day taken beforehand and the three just created are skipped, 4 in
        // all, and the one day refused before is generated. With no failed day left the window
        // closes.
        QCOMPARE(g.FechasSalteadas.size(), 4);
        QVERIFY(Textos().last().startsWith(QStringLiteral("Se generó una guardia.\n\n")));
    }

    // The end typed at or before the start ends the next day: equal hours
    // make a 24-hour shift; a later end, the same day.
    void laGeneracionCruzaLaMedianoche_data()
    {
        QTest::addColumn<QString>("desde");
        QTest::addColumn<QString>("hasta");
        QTest::addColumn<int>("diaSiguiente");
        // Against a start of 08:00, an end of 08:00 or 07:59 falls on the next day and 08:01 on
        // the same day. The two rows with midnight check the edges of the day itself.
        QTest::newRow("24 horas") << "08:00" << "08:00" << 1;
        QTest::newRow("un minuto después") << "08:00" << "08:01" << 0;
        QTest::newRow("un minuto antes") << "08:00" << "07:59" << 1;
        QTest::newRow("de medianoche al último minuto") << "00:00" << "23:59" << 0;
        QTest::newRow("del último minuto a medianoche") << "23:59" << "00:00" << 1;
    }
    void laGeneracionCruzaLaMedianoche()
    {
        QFETCH(QString, desde);
        QFETCH(QString, hasta);
        QFETCH(int, diaSiguiente);
        Base b;
        const QDate dia = RelojSistema::Hoy().addDays(2);
        frmGenerarGuardias g;
        g.PlantillaID = 1;
        g.Empresa = QStringLiteral("ZOL Zolm Bus");
        g.OficinaDeTrafico = QStringLiteral("RET001 Tráfico Retiro");
        g.Codigo = QStringLiteral("1");
        g.Descripcion = QStringLiteral("Guardia de prueba");
        // The template's own hours, 20:00 to 08:00, differ from the typed hours of the rows, so a
        // stored shift with the expected times shows that the typed ones were used.
        g.HoraDesde = QStringLiteral("20:00");
        g.HoraHasta = QStringLiteral("08:00");
        g.Cargar();
        QVERIFY(Usuario::Mostrar(&g));
        // The start goes first, because leaving it may bring in a proposed end. The end typed
        // after it is the one that has to stand, which is checked before the generation.
        QVERIFY(Usuario::EscribirSobre(g.txtHoraDesde, QString(desde).remove(':')));
        QVERIFY(Usuario::Tab());
        QVERIFY(Usuario::EscribirSobre(g.txtHoraHasta, QString(hasta).remove(':')));
        QVERIFY(Usuario::Tab());
        QCOMPARE(g.txtHoraHasta->Value(), hasta);
        // The day picked in the calendar (its own tests click it).
        QVERIFY(g.ssCalendario->AgregarSeleccion(dia));
        Plataforma::GanchoMensajes::Limpiar();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(g.cmdAceptar));
        // The shift is found by the day it starts on, so the end can be compared with either the
        // same day or the next one without changing the query.
        QCOMPARE(b.Valor("SELECT Desde || '|' || Hasta FROM Guardias WHERE PlantillaId = 1 AND date(Desde) = '"
                         + dia.toString(Qt::ISODate) + "'"),
                 dia.toString(Qt::ISODate) + " " + desde + ":00|" + dia.addDays(diaSiguiente).toString(Qt::ISODate) + " "
                     + hasta + ":00");
    }

    // A generation the server refuses on one day, for the shift or for one
    // of its drivers: the report names the day, that day has no active shift
    // (none short of drivers), the other day is whole, and the window stays
    // open with the description typed and the days picked, so pressing
    // "Aceptar" again generates the refused day alone.
    void laGeneracionRechazada_data()
    {
        // The refusal comes from one of two procedures, the one that creates the shift or the one
        // that adds a driver to it, and in one of two forms: an answer that says no, or a call
        // that fails with an error.
        QTest::addColumn<QString>("procedimiento");
        QTest::addColumn<int>("forma");
        QTest::newRow("la guardia") << "Guardias_INSERT_FROM_Guardias_Plantillas" << int(RechazoServidor::Forma::Respuesta);
        QTest::newRow("la guardia, error") << "Guardias_INSERT_FROM_Guardias_Plantillas" << int(RechazoServidor::Forma::Error);
        QTest::newRow("un conductor") << "Guardias_Personal_Ins" << int(RechazoServidor::Forma::Respuesta);
        QTest::newRow("un conductor, error") << "Guardias_Personal_Ins" << int(RechazoServidor::Forma::Error);
    }
    void laGeneracionRechazada()
    {
        QFETCH(QString, procedimiento);
        QFETCH(int, forma);
        Base b;
        const QDate hoy = RelojSistema::Hoy();
        const QList<QDate> dias = {hoy.addDays(2), hoy.addDays(3)};
        frmGenerarGuardias g;
        g.PlantillaID = 1;
        g.Empresa = QStringLiteral("ZOL Zolm Bus");
        g.OficinaDeTrafico = QStringLiteral("RET001 Tráfico Retiro");
        g.Codigo = QStringLiteral("1");
        g.Descripcion = QStringLiteral("Guardia mañana Retiro");
        g.HoraDesde = QStringLiteral("06:00");
        g.HoraHasta = QStringLiteral("14:00");
        g.Cargar();
        // The number of drivers is read from the grid so that the test does not depend on the
        // demo's template. Two at least are needed because the second one is refused further down.
        const int conductores = g.grdEmpleados->MaxRows();
        QVERIFY(conductores >= 2);
        QVERIFY(Usuario::Mostrar(&g));
        QVERIFY(Usuario::EscribirSobre(g.txtDescripcion, QStringLiteral("Mañana de prueba")));
        QVERIFY(Usuario::Tab());
        // The days picked in the calendar (its own tests click them).
        for (const QDate& dia : dias)
            QVERIFY(g.ssCalendario->AgregarSeleccion(dia));
        // Voided shifts are left out of both counts, so a day whose shift was created and then
        // voided because of its driver counts as having none.
        const QString activas = QStringLiteral("SELECT count(*) FROM Guardias WHERE PlantillaId = 1 AND Anulado = 0 AND date(Desde) = '%1'");
        const QString suyos = QStringLiteral("SELECT count(*) FROM GuardiasPersonal gp JOIN Guardias g ON g.GuardiaId = gp.GuardiaId "
                                             "WHERE g.PlantillaId = 1 AND g.Anulado = 0 AND date(g.Desde) = '%1'");
        const QString segundo = dias.at(1).toString(QStringLiteral("dd/MM/yyyy"));
        {
            RechazoServidor r(procedimiento, QStringLiteral("El conductor está de licencia"), RechazoServidor::Forma(forma));
            // The condition compares the day by its prefix, so the first day's call goes through
            // and the second day's is refused.
            if (procedimiento == QLatin1String("Guardias_INSERT_FROM_Guardias_Plantillas"))
                r.Cuando([&](const QStringList& a) { return a.value(2).startsWith(dias.at(1).toString(QStringLiteral("MM/dd/yyyy"))); });
            else   // the second driver of the second day
                r.DesdeLaLlamada(conductores + 1).Cuando([legajo = g.grdEmpleados->GetText(2, 2).trimmed()](const QStringList& a) {
                    return a.value(2).trimmed() == legajo;
                });
            Plataforma::GanchoMensajes::Limpiar();
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            QVERIFY(Usuario::Pulsar(g.cmdAceptar));
            QCOMPARE(r.Rechazadas(), 1);
            QStringList textos = Textos();
            QVERIFY2(!textos.isEmpty(), "nothing was said");
            // Taking the report off the list leaves the question and, when the call failed with an
            // error, that error's own message.
            const QString informe = textos.takeLast();
            QVERIFY2(informe.startsWith(QStringLiteral("Se generó una guardia.\n\n")), qPrintable(informe));
            QVERIFY2(informe.endsWith(QStringLiteral("por un error al grabar:\n\n") + segundo + '\n'), qPrintable(informe));
            // Before it the question, and the driver's own box when the call failed.
            QCOMPARE(textos.first(), QStringLiteral("Se van a generar 2 guardias.\n¿Desea continuar?"));
            // A plain negative answer is told in the report alone, so nothing may stand between
            // the question and the report. An error adds exactly one text.
            QCOMPARE(textos.mid(1), forma == int(RechazoServidor::Forma::Error) ? QStringList{QStringLiteral("El conductor está de licencia")}
                                                                               : QStringList{});
            // The first day has to be whole, with its full set of drivers, although the second
            // failed: each day stands or falls on its own.
            QCOMPARE(b.Cuenta(activas.arg(dias.at(0).toString(Qt::ISODate))), 1);
            QCOMPARE(b.Cuenta(suyos.arg(dias.at(0).toString(Qt::ISODate))), conductores);
            QCOMPARE(b.Cuenta(activas.arg(dias.at(1).toString(Qt::ISODate))), 0);
            QVERIFY(g.isVisible());
            QCOMPARE(g.txtDescripcion->text(), QStringLiteral("Mañana de prueba"));
            QCOMPARE(g.ssCalendario->Seleccionados().size(), 2);
        }
        Plataforma::GanchoMensajes::Limpiar();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(g.cmdAceptar));
        QCOMPARE(g.FechasFallidas, QStringList{});
        // Both days are still picked on the second pass. The first already has its shift and is
        // passed over, so only the second is generated, with the description typed before the
        // refusal.
        QCOMPARE(g.FechasSalteadas, QStringList{dias.at(0).toString(QStringLiteral("dd/MM/yyyy"))});
        QCOMPARE(b.Cuenta(activas.arg(dias.at(1).toString(Qt::ISODate))), 1);
        QCOMPARE(b.Cuenta(suyos.arg(dias.at(1).toString(Qt::ISODate))), conductores);
        QCOMPARE(b.Valor("SELECT Descripcion FROM Guardias WHERE PlantillaId = 1 AND Anulado = 0 AND date(Desde) = '"
                         + dias.at(1).toString(Qt::ISODate) + "'"),
                 QStringLiteral("Mañana de prueba"));
    }

    // A shift or a template opened to change its drivers (one taken off, one
    // put on) whose driver the server refuses: the header stands, the
    // message names the refused driver, the table holds what was accepted
    // and not what was refused, and the window stays open with the list as
    // the user left it, so "Aceptar" sends the refused driver again.
    void losConductoresRechazados_data()
    {
        QTest::addColumn<bool>("plantilla");
        QTest::addColumn<bool>("alta");   // the driver put on is refused, else the one taken off
        QTest::newRow("guardia, el que entra") << false << true;
        QTest::newRow("guardia, el que sale") << false << false;
        QTest::newRow("plantilla, el que entra") << true << true;
        QTest::newRow("plantilla, el que sale") << true << false;
    }
    void losConductoresRechazados()
    {
        QFETCH(bool, plantilla);
        QFETCH(bool, alta);
        Base b;
        const QStringList libres = LegajosLibres(b, 3);
        QCOMPARE(libres.size(), 3);
        // Identifiers, tables and key columns are chosen once here, so the later steps and queries
        // are written a single time for shifts and templates.
        const QString id = plantilla ? QStringLiteral("9600") : QStringLiteral("9500");
        const QString tabla = plantilla ? QStringLiteral("Guardias_Plantillas_Personal") : QStringLiteral("GuardiasPersonal");
        const QString clave = plantilla ? QStringLiteral("PlantillaId") : QStringLiteral("GuardiaId");
        const QDate dia = RelojSistema::Hoy().addDays(2);
        if (plantilla)
            b.Sql("INSERT INTO Guardias_Plantillas (PlantillaId, Empresa, AgenciaTrafico, Codigo, Descripcion, HoraDesde, HoraHasta, "
                  "AltaFecha) VALUES (9600, 'ZOL', 'RET001', 'T96', 'Tarde de prueba', '14:00', '22:00', datetime('now'))");
        else
            b.Sql(QStringLiteral("INSERT INTO Guardias (GuardiaId, Empresa, AgenciaTrafico, Codigo, Descripcion, Desde, Hasta) "
                                 "VALUES (9500, 'ZOL', 'RET001', 'T95', 'Tarde de prueba', '%1 14:00:00', '%1 22:00:00')")
                      .arg(dia.toString(Qt::ISODate)));
        // The first two free drivers are stored with orders 1 and 2 before the window opens; the
        // third is kept to be added through the picker.
        for (int i = 0; i < 2; ++i)
            b.Sql(plantilla ? QStringLiteral("INSERT INTO Guardias_Plantillas_Personal (PlantillaId, Legajo, Orden) VALUES (9600, %1, %2)")
                                  .arg(libres.at(i)).arg(i + 1)
                            : QStringLiteral("INSERT INTO GuardiasPersonal (GuardiaId, Legajo, Desde, Hasta, Orden) VALUES "
                                             "(9500, %1, '%2 14:00:00', '%2 22:00:00', %3)")
                                  .arg(libres.at(i), dia.toString(Qt::ISODate)).arg(i + 1));
        // "ventana" owns whichever editor is created, and the bare pointers lead to controls
        // inside it, so they are valid for as long as it is.
        std::unique_ptr<QWidget> ventana;
        vaSpread* grilla = nullptr;
        QPushButton *agregar = nullptr, *eliminar = nullptr, *aceptar = nullptr;
        if (plantilla) {
            auto* e = new frmPlantillasGuardiasABM;
            ventana.reset(e);
            e->TipoOperacion = 1;
            e->PlantillaID = 9600;
            e->Empresa = QStringLiteral("ZOL");
            e->OficinaDeTrafico = QStringLiteral("RET001");
            e->Codigo = QStringLiteral("T96");
            e->Descripcion = QStringLiteral("Tarde de prueba");
            e->HoraDesde = QStringLiteral("14:00");
            e->HoraHasta = QStringLiteral("22:00");
            e->PermiteCambiarOfiTrafico = true;
            e->Cargar();
            grilla = e->grdEmpleados;
            agregar = e->cmdAgregar, eliminar = e->cmdEliminar, aceptar = e->cmdAceptar;
        } else {
            auto* e = new frmGuardiasABM;
            ventana.reset(e);
            e->TipoOperacion = 1;
            e->GuardiaId = 9500;
            e->Empresa = QStringLiteral("ZOL Zolm Bus");
            e->OficinaDeTrafico = QStringLiteral("RET001 Tráfico Retiro");
            e->Codigo = QStringLiteral("T95");
            e->Descripcion = QStringLiteral("Tarde de prueba");
            e->FechaDesde = e->FechaHasta = dia.toString(QStringLiteral("dd/MM/yyyy"));
            e->HoraDesde = QStringLiteral("14:00");
            e->HoraHasta = QStringLiteral("22:00");
            e->PermiteCambiarOfiTrafico = true;
            e->Cargar();
            grilla = e->grdEmpleados;
            agregar = e->cmdAgregar, eliminar = e->cmdEliminar, aceptar = e->cmdAceptar;
        }
        QCOMPARE(grilla->MaxRows(), 2);
        QVERIFY(Usuario::Mostrar(ventana.get()));
        // The second taken off, a third put on.
        QVERIFY(Usuario::ClicCelda(grilla, 2, 2));
        QCOMPARE(grilla->GetText(2, 2).trimmed(), libres.at(1));
        QVERIFY(Usuario::Pulsar(eliminar));
        ElegirLegajo(libres.at(2));
        QVERIFY(Usuario::Pulsar(agregar));
        QVERIFY(Usuario::Mostrar(ventana.get()));
        // Ordered by driver and not by Orden, so that the result can be compared with the numbers
        // in the order LegajosLibres gave them.
        const QString conductores = "SELECT group_concat(Legajo) FROM (SELECT Legajo FROM " + tabla + " WHERE " + clave + " = " + id
                                  + " ORDER BY Legajo)";
        const QString refusado = alta ? libres.at(2) : libres.at(1);
        {
            // No condition is set on this refusal: the change involves one insertion and one
            // deletion, so one call reaches the refused procedure, and the count of 1 below
            // confirms it.
            RechazoServidor r(plantilla ? (alta ? "Guardias_Plantillas_Personal_Ins" : "Guardias_Plantillas_Personal_Del")
                                        : (alta ? "Guardias_Personal_Ins" : "Guardias_Personal_Del"),
                              QStringLiteral("El conductor está de licencia"));
            Plataforma::GanchoMensajes::Limpiar();
            QVERIFY(Usuario::Pulsar(aceptar));
            QCOMPARE(r.Rechazadas(), 1);
            QCOMPARE(Textos().size(), 1);
            QVERIFY2(Textos().first().startsWith(plantilla ? QStringLiteral("La plantilla se grabó, pero no se pudieron grabar estos conductores:\n")
                                                           : QStringLiteral("La guardia se grabó, pero no se pudieron grabar estos conductores:\n")),
                     qPrintable(Textos().first()));
            QVERIFY2(Textos().first().contains(refusado + ' ') && Textos().first().endsWith(QStringLiteral(": El conductor está de licencia")),
                     qPrintable(Textos().first()));
            // When the new driver is refused, the removal has already been stored and just the
            // first is left. When the removal is refused, the new one has been stored and the
            // table holds all three.
            QCOMPARE(b.Valor(conductores), alta ? libres.at(0) : libres.at(0) + ',' + libres.at(1) + ',' + libres.at(2));
            QVERIFY(ventana->isVisible());
            QStringList enLaLista;
            for (int f = 1; f <= grilla->MaxRows(); ++f)
                if (!grilla->RowHidden(f))
                    enLaLista << grilla->GetText(2, f).trimmed();
            // The grid shows what the user asked for and not what the table holds: the removed
            // driver stays hidden even when his deletion was refused.
            QCOMPARE(enLaLista, (QStringList{libres.at(0), libres.at(2)}));
        }
        Plataforma::GanchoMensajes::Limpiar();
        // The refusal ended with the block above. Now only the pending change has to be sent;
        // silence, the final pair of drivers and a closed window show that nothing else was
        // pending.
        QVERIFY(Usuario::Pulsar(aceptar));
        QVERIFY2(Textos().isEmpty(), qPrintable(Textos().join('|')));
        QCOMPARE(b.Valor(conductores), libres.at(0) + ',' + libres.at(2));
        QVERIFY(!ventana->isVisible());
    }

    // ---- the shift editor

    static std::unique_ptr<frmGuardiasABM> NuevaGuardia()
    {
        // The editor comes back loaded but not shown, so a test can check its starting values or
        // fill it before it appears.
        auto e = std::make_unique<frmGuardiasABM>();
        e->TipoOperacion = 0;
        e->Empresa = QStringLiteral("ZOL Zolm Bus");
        e->OficinaDeTrafico = QStringLiteral("RET001");
        e->PermiteCambiarOfiTrafico = true;
        e->Cargar();
        return e;
    }

    void elEditorValidaEnOrden_data()
    {
        // "paso" tells which one thing is spoiled, the rest of the form being valid, so the
        // message and the focus expected belong to that check. An empty message means the shift is
        // stored.
        QTest::addColumn<int>("paso");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("foco");
        QTest::newRow("empresa") << 1 << "Debe ingresar una Empresa para la Guardia" << "cboEmpresa";
        QTest::newRow("oficina") << 2 << "Debe ingresar una Oficina de Tráfico para la Guardia" << "cboOfiTrafico";
        QTest::newRow("descripcion") << 3 << "Debe ingresar una descripción para la Guardia" << "txtDescripcion";
        // An emptied start goes back to today when it is left: the shift is valid.
        QTest::newRow("desde vaciada") << 4 << "" << "";
        QTest::newRow("hasta") << 5 << "Fecha Hasta no es una fecha válida" << "txtFechaHasta";
        QTest::newRow("igual") << 6 << "Fecha y Hora Hasta debe ser mayor a Fecha y Hora Desde" << "txtHoraHasta";
        QTest::newRow("antes, otro dia") << 7 << "Fecha y Hora Hasta debe ser mayor a Fecha y Hora Desde" << "txtFechaHasta";
        QTest::newRow("sin conductores") << 8 << "La guardia debe tener al menos un conductor" << "cmdAgregar";
        QTest::newRow("valida") << 9 << "" << "";
    }
    void elEditorValidaEnOrden()
    {
        QFETCH(int, paso);
        QFETCH(QString, mensaje);
        QFETCH(QString, foco);
        Base b;
        auto e = NuevaGuardia();
        QVERIFY(Usuario::Mostrar(e.get()));
        QVERIFY(e->cboOfiTrafico->currentText().startsWith(QStringLiteral("RET001")));
        // Blanks alone must count as no description, which is why step 3 types spaces instead of
        // leaving the field untouched.
        QVERIFY(Usuario::Escribir(e->txtDescripcion, paso == 3 ? QStringLiteral("   ") : QStringLiteral("Guardia de prueba")));
        if (paso != 8) {
            const QString legajo = LegajosLibres(b, 1).value(0);
            ElegirLegajo(legajo);
            QVERIFY(Usuario::Pulsar(e->cmdAgregar));
            QVERIFY(Usuario::Mostrar(e.get()));
        }
        switch (paso) {
        case 1: QVERIFY(Teclear(e->cboEmpresa, QString())); break;
        case 2: QVERIFY(Teclear(e->cboOfiTrafico, QString())); break;
        case 4: QVERIFY(Teclear(e->txtFechaDesde, QString())); break;
        case 5: QVERIFY(Teclear(e->txtFechaHasta, QString())); break;
        case 6:
            // An end equal to the start is refused here, while the generation window reads equal
            // hours as a 24-hour shift: this editor has an end date of its own, so nothing has to
            // be inferred. The dates being equal, the focus goes to the hour.
            QVERIFY(Teclear(e->txtFechaHasta, e->txtFechaDesde->text()));
            QVERIFY(Teclear(e->txtHoraHasta, e->txtHoraDesde->text()));
            break;
        case 7:
            // The end falls on the day before the start, so the date is what has to change and it
            // gets the focus.
            QVERIFY(Teclear(e->txtFechaHasta, e->txtFechaDesde->Fecha().addDays(-1).toString(QStringLiteral("dd/MM/yyyy"))));
            break;
        }
        Plataforma::GanchoMensajes::Limpiar();
        QVERIFY(Usuario::Pulsar(e->cmdAceptar));
        // Both comparisons tie the outcome to the message: with one expected, no creation notice
        // appears and the window stays open; with none, the notice appears and the window closes.
        QCOMPARE(Textos().filter(QStringLiteral("Se creó la guardia")).isEmpty(), !mensaje.isEmpty());
        QCOMPARE(e->isVisible(), !mensaje.isEmpty());
        if (mensaje.isEmpty())
            return;
        QCOMPARE(Textos(), QStringList{mensaje});
        QCOMPARE(e->focusWidget() ? e->focusWidget()->objectName() : QString(), foco);
        QCOMPARE(b.Valor("SELECT count(*) FROM Guardias WHERE Descripcion = 'Guardia de prueba'"), QStringLiteral("0"));
    }

    void laGuardiaSeCreaYSeModifica()
    {
        Base b;
        const QDate hoy = RelojSistema::Hoy();
        const QStringList libres = LegajosLibres(b, 2);
        QCOMPARE(libres.size(), 2);
        auto e = NuevaGuardia();
        QCOMPARE(e->txtFechaDesde->Fecha(), hoy);
        QCOMPARE(e->txtHoraHasta->Value(), QStringLiteral("08:00"));
        QCOMPARE(e->txtFechaHasta->Fecha(), hoy);
        QVERIFY(!e->cmdHistorial->isEnabled());
        QVERIFY(Usuario::Mostrar(e.get()));
        QVERIFY(Usuario::EscribirSobre(e->txtHoraDesde, QStringLiteral("2000")));
        // 20:00 plus the 8 hours proposed is 04:00 of the next day, so the end date has to move as
        // well. Both end fields are then marked as proposed.
        QCOMPARE(e->txtHoraHasta->Value(), QStringLiteral("04:00"));
        QCOMPARE(e->txtFechaHasta->Fecha(), hoy.addDays(1));
        QVERIFY(e->txtFechaHasta->property("FinPropuesto").toBool());
        QVERIFY(e->txtHoraHasta->property("FinPropuesto").toBool());
        QVERIFY(Usuario::Tab());
        QVERIFY(Usuario::Escribir(e->txtDescripcion, QStringLiteral("Noche Retiro")));
        for (const QString& l : libres) {
            ElegirLegajo(l);
            QVERIFY(Usuario::Pulsar(e->cmdAgregar));
            QVERIFY(Usuario::Mostrar(e.get()));
        }
        Plataforma::GanchoMensajes::Limpiar();
        QVERIFY(Usuario::Pulsar(e->cmdAceptar));
        QVERIFY(!e->isVisible());
        const QString id = QString::number(e->GuardiaId);
        const QString codigo = b.Valor("SELECT Codigo FROM Guardias WHERE GuardiaId = " + id);
        QCOMPARE(Textos(), QStringList{"Se creó la guardia con el código '" + codigo + "'"});
        QCOMPARE(b.Valor("SELECT Desde || '|' || Hasta FROM Guardias WHERE GuardiaId = " + id),
                 hoy.toString(Qt::ISODate) + " 20:00:00|" + hoy.addDays(1).toString(Qt::ISODate) + " 04:00:00");
        QCOMPARE(b.Valor("SELECT group_concat(Legajo || ':' || Orden) FROM (SELECT * FROM GuardiasPersonal WHERE GuardiaId = "
                         + id + " ORDER BY Orden)"),
                 libres.at(0) + ":1," + libres.at(1) + ":2");

        // The first driver presented himself: the end is locked, he cannot
        // be removed; the second, moved up and then removed, is deleted.
        b.Sql("UPDATE GuardiasPersonal SET Presencia = Desde WHERE GuardiaId = " + id + " AND Legajo = " + libres.at(0));
        // The presence is written straight into the table before this second editor is loaded,
        // because it is while loading that the editor decides what to lock.
        frmGuardiasABM m;
        m.TipoOperacion = 1;
        m.GuardiaId = id.toInt();
        m.Empresa = QStringLiteral("ZOL Zolm Bus");
        m.OficinaDeTrafico = QStringLiteral("RET001 Tráfico Retiro");
        m.Codigo = codigo;
        m.Descripcion = QStringLiteral("Noche Retiro");
        m.FechaDesde = hoy.toString(QStringLiteral("dd/MM/yyyy"));
        m.HoraDesde = QStringLiteral("20:00");
        m.FechaHasta = hoy.addDays(1).toString(QStringLiteral("dd/MM/yyyy"));
        m.HoraHasta = QStringLiteral("04:00");
        m.PermiteCambiarOfiTrafico = true;
        m.Cargar();
        QVERIFY(Usuario::Mostrar(&m));
        QCOMPARE(m.txtHoraHasta->Value(), QStringLiteral("04:00"));
        QVERIFY(!m.txtFechaHasta->isEnabled() && !m.txtHoraHasta->isEnabled() && !m.cmdIgual->isEnabled());
        QVERIFY(!m.txtFechaDesde->isEnabled() && !m.cboEmpresa->isEnabled());
        QVERIFY(m.cmdHistorial->isEnabled());
        // A driver who is present is recognised in the grid by the background of his row.
        QCOMPARE(m.grdEmpleados->Efectivo(1, 1).fondo, QColor(255, 192, 192));
        QVERIFY(Usuario::ClicCelda(m.grdEmpleados, frmGuardiasABM::ColLegajo, 1));
        Plataforma::GanchoMensajes::Limpiar();
        QVERIFY(Usuario::Pulsar(m.cmdEliminar));
        QCOMPARE(Textos(), QStringList{"No se pueden eliminar conductores con presencia registrada."});
        QVERIFY(Usuario::ClicCelda(m.grdEmpleados, frmGuardiasABM::ColLegajo, 2));
        QVERIFY(Usuario::Pulsar(m.cmdArriba));
        // The selection follows the driver moved up to row 1, so the removal that comes next falls
        // on him and not on the driver who is present.
        QCOMPARE(m.grdEmpleados->ActiveRow(), 1);
        QVERIFY(Usuario::Pulsar(m.cmdEliminar));
        QVERIFY(Usuario::Pulsar(m.cmdAceptar));
        QVERIFY(!m.isVisible());
        // The swap gave the present driver order 2, and he keeps it once the other is deleted.
        // That his new order was stored shows that moving him is allowed although removing him is
        // not.
        QCOMPARE(b.Valor("SELECT group_concat(Legajo || ':' || Orden) FROM GuardiasPersonal WHERE GuardiaId = " + id),
                 libres.at(0) + ":2");
    }

    // A new shift or template the server refuses: one message (the
    // driver's own, or the answer's by its code), the editor open with what
    // was typed (the start hour too) and its drivers, nothing stored.
    void laGuardiaRechazada_data()
    {
        QTest::addColumn<bool>("plantilla");
        QTest::addColumn<int>("forma");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("mensaje");
        // Answers with code 1 or 2 are expected to give the window's own text, and an answer with
        // another code, here 5, the text the server sent. An error shows the driver's text
        // whatever the code.
        const int error = int(RechazoServidor::Forma::Error), respuesta = int(RechazoServidor::Forma::Respuesta);
        QTest::newRow("guardia, error del servidor") << false << error << 1 << "Se perdió la conexión";
        QTest::newRow("guardia, código 1") << false << respuesta << 1 << "Error al Grabar los Datos.";
        QTest::newRow("guardia, código 2") << false << respuesta << 2 << "Ya existe una guardia con ese Código.";
        QTest::newRow("guardia, otro código") << false << respuesta << 5 << "La oficina no admite guardias";
        QTest::newRow("plantilla, error del servidor") << true << error << 1 << "Se perdió la conexión";
        QTest::newRow("plantilla, código 2") << true << respuesta << 2 << "Ya existe una Plantilla con ese Código.";
        QTest::newRow("plantilla, otro código") << true << respuesta << 5 << "La oficina no admite plantillas";
    }
    void laGuardiaRechazada()
    {
        QFETCH(bool, plantilla);
        QFETCH(int, forma);
        QFETCH(int, codigo);
        QFETCH(QString, mensaje);
        Base b;
        const QString legajo = LegajosLibres(b, 1).value(0);
        QVERIFY2(!legajo.isEmpty(), "The demo has no free RET001 driver");
        std::unique_ptr<Ventana> ventana;
        fpText* descripcion = nullptr;
        fpDateTime* horaDesde = nullptr;
        vaSpread* grilla = nullptr;
        QPushButton *agregar = nullptr, *aceptar = nullptr;
        QWidget* botones = nullptr;
        if (plantilla) {
            auto* e = new frmPlantillasGuardiasABM;
            ventana.reset(e);
            e->TipoOperacion = 0;
            e->Empresa = QStringLiteral("ZOL Zolm Bus");
            e->OficinaDeTrafico = QStringLiteral("RET001");
            e->PermiteCambiarOfiTrafico = true;
            e->Cargar();
            descripcion = e->txtDescripcion, horaDesde = e->txtHoraDesde, grilla = e->grdEmpleados;
            agregar = e->cmdAgregar, aceptar = e->cmdAceptar, botones = e->fmeBotones;
        } else {
            auto e = NuevaGuardia();
            // The pointers are taken from the editor before its ownership passes to "ventana".
            // Moving the unique_ptr leaves the window where it is, so they stay valid.
            descripcion = e->txtDescripcion, horaDesde = e->txtHoraDesde, grilla = e->grdEmpleados;
            agregar = e->cmdAgregar, aceptar = e->cmdAceptar, botones = e->fmeBotones;
            ventana = std::move(e);
        }
        QVERIFY(Usuario::Mostrar(ventana.get()));
        QVERIFY(Usuario::Escribir(descripcion, QStringLiteral("Rechazada")));
        QVERIFY(Teclear(horaDesde, QStringLiteral("21:30")));
        ElegirLegajo(legajo);
        QVERIFY(Usuario::Pulsar(agregar));
        QVERIFY(Usuario::Mostrar(ventana.get()));
        QCOMPARE(grilla->MaxRows(), 1);
        RechazoServidor r(plantilla ? QStringLiteral("Guardias_Plantillas_ABM") : QStringLiteral("Guardias_ABM"),
                          codigo == 5 || forma == int(RechazoServidor::Forma::Error) ? mensaje : QStringLiteral("texto del servidor"),
                          RechazoServidor::Forma(forma), codigo);
        Plataforma::GanchoMensajes::Limpiar();
        QVERIFY(Usuario::Pulsar(aceptar));
        QCOMPARE(r.Rechazadas(), 1);
        QCOMPARE(Textos(), QStringList{mensaje});
        QVERIFY(ventana->isVisible());
        QCOMPARE(descripcion->text(), QStringLiteral("Rechazada"));
        QCOMPARE(horaDesde->Value(), QStringLiteral("21:30"));
        QCOMPARE(grilla->MaxRows(), 1);
        // The frame with the buttons has to be visible after the refusal, or the user could not
        // try again.
        QVERIFY(botones->isVisible());
        QCOMPARE(b.Valor(plantilla ? QStringLiteral("SELECT count(*) FROM Guardias_Plantillas WHERE Descripcion = 'Rechazada'")
                                   : QStringLiteral("SELECT count(*) FROM Guardias WHERE Descripcion = 'Rechazada'")),
                 QStringLiteral("0"));
        // The driver was picked because he stood on no shift and no template, so a single entry
        // under his number would mean that something was stored without its header.
        QCOMPARE(b.Valor(plantilla ? QStringLiteral("SELECT count(*) FROM Guardias_Plantillas_Personal WHERE Legajo = ") + legajo
                                   : QStringLiteral("SELECT count(*) FROM GuardiasPersonal WHERE Legajo = ") + legajo),
                 QStringLiteral("0"));
    }

    // The history lists the creation and the change of the shift; the
    // printout previews its drivers in order, and run into a file names them.
    void elHistorialYLaImpresion()
    {
        Base b;
        const QStringList libres = LegajosLibres(b, 2);
        QCOMPARE(libres.size(), 2);
        auto e = NuevaGuardia();
        // The window is not shown in this test. The text is set and the buttons are clicked in
        // code, and GrabarGuardia() is called directly instead of pressing "Aceptar".
        e->txtDescripcion->setText(QStringLiteral("Para imprimir"));
        for (const QString& l : libres) {
            ElegirLegajo(l);
            e->cmdAgregar->click();
        }
        QVERIFY(e->GrabarGuardia());
        const int id = e->GuardiaId;
        // The change is made straight in the table and not through the editor, and the history is
        // still expected to list it.
        b.Sql(QStringLiteral("UPDATE Guardias SET Descripcion = 'Para imprimir 2' WHERE GuardiaId = %1").arg(id));
        frmGuardiasABM c;
        c.TipoOperacion = 2;
        c.GuardiaId = id;
        c.Empresa = QStringLiteral("ZOL Zolm Bus");
        c.OficinaDeTrafico = QStringLiteral("RET001 Tráfico Retiro");
        c.Cargar();
        QVERIFY(c.cmdHistorial->isEnabled() && c.cmdImprimir->isEnabled());
        QStringList operaciones;
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmAuditoriasCambios"), [&](QWidget* w) {
            vaSpread* g = w->findChild<vaSpread*>(QStringLiteral("grdCambios"));
            QVERIFY(g);
            // Row 0 holds the titles, so the column is found by its title and not by a fixed
            // number that a change of layout would upset.
            for (int col = 1; col <= g->MaxCols(); ++col)
                if (g->GetText(col, 0).trimmed() == QStringLiteral("Operación"))
                    for (int f = 1; f <= g->MaxRows(); ++f)
                        operaciones << g->GetText(col, f).trimmed();
        });
        c.cmdHistorial->click();
        // The newest entry comes first: the update, and then the creation.
        QCOMPARE(operaciones, (QStringList{"Modificación", "Alta"}));

        QString archivo;
        QStringList parametros;
        Plataforma::GanchoModal::Guionar(QStringLiteral("QPrintPreviewDialog"), [&](QWidget*) {
            // The report's file and parameters are copied out while the preview is open. They are
            // set again by hand further down to run the same report into a file.
            Plataforma::ControlReporte* r = FuncionesVarias::ControlReportePrograma();
            archivo = r->ReportFileName;
            parametros = {r->StoredProcParam[0], r->StoredProcParam[1]};
        });
        Plataforma::GanchoMensajes::Limpiar();
        c.cmdImprimir->click();
        QCOMPARE(Plataforma::GanchoModal::Abiertas().count(QStringLiteral("QPrintPreviewDialog")), 1);
        QVERIFY2(Textos().isEmpty(), qPrintable(Textos().join('|')));
        QVERIFY(archivo.endsWith(QStringLiteral("Guardias_Personal.rpt")));
        // The report gets the shift's identifier as its first parameter and "SUPERV" as its
        // second.
        QCOMPARE(parametros, (QStringList{QString::number(id), QStringLiteral("SUPERV")}));
        QTemporaryDir carpeta;
        Plataforma::ControlReporte* r = FuncionesVarias::ControlReportePrograma();
        r->ReportFileName = archivo;
        FuncionesVarias::ReporteAsignarBaseDatos(r, true, QString());
        r->StoredProcParam[0] = parametros.at(0);
        r->StoredProcParam[1] = parametros.at(1);
        // With a file as destination the report runs without a preview. The PDF goes into the
        // temporary folder, which is deleted when "carpeta" goes out of scope, so its text is read
        // within this test.
        r->Destination = Plataforma::ControlReporte::crptToFile;
        r->PrintFileName = carpeta.filePath(QStringLiteral("guardia.pdf"));
        QCOMPARE(r->Ejecutar(), 0);
        const QString texto = Pruebas::TextoDePdf(r->PrintFileName);
        QVERIFY2(texto.contains(QStringLiteral("Para imprimir 2")), qPrintable(texto.left(600)));
        // The first driver must be found, since an absent one gives -1, which would pass as
        // "before" the second. If the second is absent, his -1 makes the comparison fail by
        // itself.
        QVERIFY(texto.indexOf(libres.at(0)) >= 0 && texto.indexOf(libres.at(0)) < texto.indexOf(libres.at(1)));
    }

    // ---- attendance, deferred attendance and closing

    static QString Iso(const QDateTime& t) { return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

    // A shift of Retiro around now with these drivers on it; the entries' ids.
    static QStringList GuardiaAhora(Base& b, int id, const QStringList& legajos, bool presentes)
    {
        // The clock is read once, so the shift and its entries share the same times: from one hour
        // ago to seven hours ahead, with the presence, if asked for, half an hour ago.
        const QDateTime ahora = RelojSistema::Ahora();
        b.Sql(QStringLiteral("INSERT INTO Guardias (GuardiaId, Empresa, AgenciaTrafico, Codigo, Descripcion, Desde, Hasta) "
                             "VALUES (%1, 'ZOL', 'RET001', 'T%1', 'Prueba %1', '%2', '%3')")
                  .arg(id)
                  .arg(Iso(ahora.addSecs(-3600)), Iso(ahora.addSecs(7 * 3600))));
        for (int i = 0; i < legajos.size(); ++i)
            b.Sql(QStringLiteral("INSERT INTO GuardiasPersonal (GuardiaId, Legajo, Desde, Hasta, Orden, Presencia) "
                                 "VALUES (%1, %2, '%3', '%4', %5, %6)")
                      .arg(id)
                      .arg(legajos.at(i), Iso(ahora.addSecs(-3600)), Iso(ahora.addSecs(7 * 3600)))
                      .arg(i + 1)
                      .arg(presentes ? QLatin1Char('\'') + Iso(ahora.addSecs(-1800)) + QLatin1Char('\'') : QStringLiteral("NULL")));
        return b.Valor(QStringLiteral("SELECT group_concat(Id) FROM (SELECT Id FROM GuardiasPersonal WHERE GuardiaId = %1 ORDER BY Orden)").arg(id))
            .split(QLatin1Char(','));
    }

    void laAsistenciaSeRegistraUnaVez()
    {
        Base b;
        const QString legajo = LegajosLibres(b, 1).value(0);
        const QStringList ids = GuardiaAhora(b, 9200, {legajo}, false);
        frmAsistenciaGuardias v;
        v.Cargar();
        QVERIFY(Usuario::Mostrar(&v));
        QVERIFY(v.cboEmpresaLegajo->currentText().startsWith(QStringLiteral("ZOL")));
        QVERIFY(v.lblOfiTraf->text().startsWith(QStringLiteral("RET001")));
        QVERIFY(Usuario::Escribir(v.txtLegajo, legajo));
        QVERIFY(Usuario::Tecla(QKeySequence(Qt::Key_Return)));
        QVERIFY(v.lblLegajo->text().startsWith(legajo + ' '));
        QCOMPARE(v.grdGuardias->MaxRows(), 1);
        // The box is emptied once the driver is found, and the labels and the grid hold him from
        // then on.
        QVERIFY(v.txtLegajo->text().isEmpty());
        // Refused: no success text, the driver and his list stay.
        auto rechazo = RechazarCuando(QStringLiteral("Guardias_Personal_Asistencia_Ins"), 0, ids.at(0));
        Plataforma::GanchoMensajes::Limpiar();
        QVERIFY(Usuario::Pulsar(v.cmdAceptar));
        // The server's text, "Rechazo de prueba", is not shown for this kind of refusal: the
        // window gives its general message.
        QCOMPARE(Textos(), QStringList{"Error al Grabar los Datos."});
        QCOMPARE(v.grdGuardias->MaxRows(), 1);
        QVERIFY(!v.lblLegajo->text().isEmpty());
        rechazo.reset();
        // Failed by the driver: its error is the one message.
        {
            // The block limits this refusal to one press, so the next press after it reaches the
            // server and is accepted.
            RechazoServidor r(QStringLiteral("Guardias_Personal_Asistencia_Ins"), QStringLiteral("Se perdió la conexión"),
                              RechazoServidor::Forma::Error);
            Plataforma::GanchoMensajes::Limpiar();
            QVERIFY(Usuario::Pulsar(v.cmdAceptar));
            QCOMPARE(Textos(), QStringList{"Se perdió la conexión"});
            QCOMPARE(v.grdGuardias->MaxRows(), 1);
        }
        QVERIFY(Usuario::Pulsar(v.cmdAceptar));
        QCOMPARE(Textos().last(), QStringLiteral("La asistencia se registró con éxito."));
        QVERIFY(v.lblLegajo->text().isEmpty());
        // Taken to the minute, as the closing's prompt proposes and checks it.
        QCOMPARE(b.Valor("SELECT Presencia = strftime('%Y-%m-%d %H:%M:00', Presencia) FROM GuardiasPersonal WHERE Id = " + ids.at(0)),
                 QStringLiteral("1"));
        // Again: he is present already.
        QVERIFY(Usuario::Escribir(v.txtLegajo, legajo));
        QVERIFY(Usuario::Tecla(QKeySequence(Qt::Key_Return)));
        // The shift is still listed for a driver who is present, but the label says so and the
        // accept button is disabled, so the attendance cannot be registered twice from here.
        QVERIFY(!v.lblEstaPresente->isHidden());
        QVERIFY(!v.cmdAceptar->isEnabled());
        QCOMPARE(v.grdGuardias->MaxRows(), 1);
    }

    void elPromptDeHoraRevisaLosLimites_data()
    {
        QTest::addColumn<QString>("fecha");
        QTest::addColumn<QString>("hora");
        QTest::addColumn<QString>("mensaje");
        const QString temprano = "La fecha indicada excede la cantidad de horas de anticipación con la que los conductores "
                                 "pueden presentarse a la guardia";
        // The shift runs from 08:00 to 20:00 and two hours of anticipation are allowed, so 06:00
        // is the earliest moment taken and 20:00 the latest. 05:59 and 20:01 fall one minute
        // outside.
        QTest::newRow("06:00") << "10/05/2024" << "06:00" << "";
        QTest::newRow("20:00") << "10/05/2024" << "20:00" << "";
        QTest::newRow("05:59") << "10/05/2024" << "05:59" << temprano;
        QTest::newRow("20:01") << "10/05/2024" << "20:01" << "La fecha indicada es mayor a la fecha de finalización de la guardia";
        QTest::newRow("sin fecha") << "" << "10:00" << "La fecha indicada no es válida";
    }
    void elPromptDeHoraRevisaLosLimites()
    {
        QFETCH(QString, fecha);
        QFETCH(QString, hora);
        QFETCH(QString, mensaje);
        Base b;
        frmAsistenciaGuardiasDiferidasHora p;
        p.Desde = QStringLiteral("10/05/2024 08:00");
        p.Hasta = QStringLiteral("10/05/2024 20:00");
        p.MaximoHsAnticipadas = 2;
        p.Cargar();
        QVERIFY(Usuario::Mostrar(&p));
        // The prompt starts by proposing the beginning of the shift.
        QCOMPARE(p.txtFecha->Value(), QStringLiteral("10/05/2024"));
        QCOMPARE(p.txtHora->Value(), QStringLiteral("08:00"));
        QVERIFY(Teclear(p.txtFecha, fecha));
        QVERIFY(Teclear(p.txtHora, hora));
        Plataforma::GanchoMensajes::Limpiar();
        QVERIFY(Usuario::Pulsar(p.cmdAceptar));
        QCOMPARE(p.isVisible(), !mensaje.isEmpty());
        QCOMPARE(Textos(), mensaje.isEmpty() ? QStringList{} : QStringList{mensaje});
        // A refused date-time is never handed back.
        QCOMPARE(p.Fecha, mensaje.isEmpty() ? fecha + ' ' + hora : QString());
    }


    // An attendance is never dated after the program's clock, even inside
    // the shift; the moment now, to the minute, is taken.
    void laAsistenciaDiferidaNoVaAlFuturo_data()
    {
        QTest::addColumn<int>("minutos");   // from now, truncated to the minute
        QTest::addColumn<QString>("mensaje");
        const QString futuro = QStringLiteral("La fecha indicada es posterior a la fecha y hora actual");
        QTest::newRow("hace una hora") << -60 << "";
        QTest::newRow("ahora") << 0 << "";
        QTest::newRow("un minuto después") << 1 << futuro;
        QTest::newRow("al fin de la guardia") << 180 << futuro;
        // 181 minutes is both in the future and past the end of the shift, which lasts 180 more.
        // The message about the end is the one expected, so that check answers before the one
        // about the clock.
        QTest::newRow("pasado el fin") << 181 << "La fecha indicada es mayor a la fecha de finalización de la guardia";
    }
    void laAsistenciaDiferidaNoVaAlFuturo()
    {
        QFETCH(int, minutos);
        QFETCH(QString, mensaje);
        Base b;
        QDateTime ahora = RelojSistema::Ahora();
        // The seconds are dropped because the prompt works in minutes; the row "ahora" then stands
        // for the current minute itself, which has to be accepted.
        ahora.setTime(QTime(ahora.time().hour(), ahora.time().minute()));
        frmAsistenciaGuardiasDiferidasHora p;
        p.Desde = ahora.addSecs(-3 * 3600).toString(QStringLiteral("dd/MM/yyyy HH:mm"));
        p.Hasta = ahora.addSecs(3 * 3600).toString(QStringLiteral("dd/MM/yyyy HH:mm"));
        QVERIFY(Usuario::Mostrar(&p));
        const QDateTime elegida = ahora.addSecs(60 * minutos);
        QVERIFY(Teclear(p.txtFecha, elegida.date().toString(QStringLiteral("dd/MM/yyyy"))));
        QVERIFY(Usuario::EscribirSobre(p.txtHora, elegida.toString(QStringLiteral("HHmm"))));
        QVERIFY(Usuario::Tab());
        Plataforma::GanchoMensajes::Limpiar();
        QVERIFY(Usuario::Pulsar(p.cmdAceptar));
        QCOMPARE(Textos(), mensaje.isEmpty() ? QStringList{} : QStringList{mensaje});
        QCOMPARE(p.Fecha, mensaje.isEmpty() ? elegida.toString(QStringLiteral("dd/MM/yyyy HH:mm")) : QString());
        QCOMPARE(p.isVisible(), !mensaje.isEmpty());
    }

    // The server refuses on its own what another user did meanwhile (the
    // driver registered at the gate) and what the clock says: each refused
    // driver is named with the server's reason in the one message, his row
    // stays dated and the others are stored.
    void laAsistenciaDiferidaRechazadaPorElServidor()
    {
        Base b;
        const QStringList legajos = LegajosLibres(b, 2);
        const QStringList ids = GuardiaAhora(b, 9310, legajos, false);
        frmAsistenciaGuardiasDiferidas v;
        v.GuardiaId = 9310;
        v.Empresa = QStringLiteral("ZOL Zolm Bus");
        v.Desde = b.Valor("SELECT strftime('%d/%m/%Y %H:%M', Desde) FROM Guardias WHERE GuardiaId = 9310");
        v.Hasta = b.Valor("SELECT strftime('%d/%m/%Y %H:%M', Hasta) FROM Guardias WHERE GuardiaId = 9310");
        QVERIFY(Usuario::Mostrar(&v));
        QCOMPARE(v.grdEmpleados->MaxRows(), 2);
        QVERIFY(Usuario::ClicCelda(v.grdEmpleados, 2, 1));
        // The click chooses the first row, and the second is added in code, so one application
        // dates both drivers.
        v.grdEmpleados->SetFilaSeleccionada(2, true);
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmAsistenciaGuardiasDiferidasHora"), [](QWidget* w) {
            QVERIFY(Usuario::Pulsar(qobject_cast<frmHoraGuardia*>(w)->cmdAceptar));
        });
        QVERIFY(Usuario::Pulsar(v.cmdAplicar));
        QVERIFY(v.EstadoFila(2) == frmAsistenciaGuardiasDiferidas::Estado::Fechado);
        // The block runs just before a call to the procedure and SoloLaVez(2) ties it to the
        // second one. The first driver is stored normally; the second gets his presence in the
        // table in between, so the window still believes he is absent when it sends him.
        AntesDeLlamada enLaPuerta(QStringLiteral("Guardias_AsistenciaDiferida_Ins"), [&] {
            b.Sql("UPDATE GuardiasPersonal SET Presencia = Desde WHERE Id = " + ids.at(1));
        });
        enLaPuerta.SoloLaVez(2);
        Plataforma::GanchoMensajes::Limpiar();
        QVERIFY(Usuario::Pulsar(v.cmdAceptar));
        QCOMPARE(Textos(), QStringList{QStringLiteral("No se pudo registrar la asistencia de:\n") + legajos.at(1) + ' ' +
                                       v.grdEmpleados->GetText(frmAsistenciaGuardiasDiferidas::ColEmpleado, 2).trimmed() +
                                       QStringLiteral(": La asistencia no puede registrarse")});
        QVERIFY(v.isVisible());
        // The accepted driver changes to present in the grid, and the refused one stays dated, so
        // the two can be told apart before trying again.
        QVERIFY(v.EstadoFila(1) == frmAsistenciaGuardiasDiferidas::Estado::Presente);
        QVERIFY(v.EstadoFila(2) == frmAsistenciaGuardiasDiferidas::Estado::Fechado);
        QCOMPARE(b.Cuenta("SELECT count(*) FROM GuardiasPersonal WHERE Id = " + ids.at(0) + " AND Presencia IS NOT NULL"), 1);

        // A future moment sent straight to the server is refused by it too.
        const QString futuro = RelojSistema::Ahora().addSecs(3600).toString(QStringLiteral("MM/dd/yyyy HH:mm"));
        // The presence written at the gate is removed first, so that the future moment is the one
        // reason left for the refusal.
        b.Sql("UPDATE GuardiasPersonal SET Presencia = NULL WHERE Id = " + ids.at(1));
        // The call is made without the window, whose prompt would stop a future moment earlier.
        // The date goes in the server's format, month first.
        const RespuestaGrabacion r = RespuestaGrabacion::Grabar(
            b.app, Llamada::ConRetorno(QStringLiteral("Guardias_AsistenciaDiferida_Ins")).Texto(ids.at(1)).Texto(futuro).Texto(QStringLiteral("SUPERV")));
        QCOMPARE(r.Mensaje(), QStringLiteral("La fecha de asistencia es posterior a la fecha y hora actual"));
        QCOMPARE(b.Cuenta("SELECT count(*) FROM GuardiasPersonal WHERE Id = " + ids.at(1) + " AND Presencia IS NOT NULL"), 0);
    }

    void laAsistenciaDiferidaReintentaLosRechazados()
    {
        Base b;
        const QStringList legajos = LegajosLibres(b, 3);
        const QStringList ids = GuardiaAhora(b, 9300, legajos, false);
        // The third driver is present before the window opens, which makes him the one who blocks
        // an application to several rows.
        b.Sql("UPDATE GuardiasPersonal SET Presencia = Desde WHERE Id = " + ids.at(2));
        const QString desde = b.Valor("SELECT strftime('%d/%m/%Y %H:%M', Desde) FROM Guardias WHERE GuardiaId = 9300");
        frmAsistenciaGuardiasDiferidas v;
        v.GuardiaId = 9300;
        v.Empresa = QStringLiteral("ZOL Zolm Bus");
        v.Desde = desde;
        v.Hasta = b.Valor("SELECT strftime('%d/%m/%Y %H:%M', Hasta) FROM Guardias WHERE GuardiaId = 9300");
        v.Cargar();
        QVERIFY(Usuario::Mostrar(&v));
        QCOMPARE(v.MaximoHsAnticipadas, 2);
        QCOMPARE(v.grdEmpleados->MaxRows(), 3);
        QVERIFY(v.EstadoFila(3) == frmAsistenciaGuardiasDiferidas::Estado::Presente);
        // The present driver among the chosen refuses the whole application
        // (the rows picked with Ctrl held: the helper clicks without keys).
        for (int f : {1, 3})
            v.grdEmpleados->SetFilaSeleccionada(f, true);
        Plataforma::GanchoMensajes::Limpiar();
        QVERIFY(Usuario::Pulsar(v.cmdAplicar));
        // One driver who is already present stops the whole application, so the first driver,
        // chosen together with him, is not dated either.
        QCOMPARE(Textos(), QStringList{"Uno de los conductores seleccionados ya registra asistencia."});
        v.grdEmpleados->SetFilaSeleccionada(3, false);
        for (int f : {1, 2})
            v.grdEmpleados->SetFilaSeleccionada(f, true);
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmAsistenciaGuardiasDiferidasHora"), [](QWidget* w) {
            QVERIFY(Usuario::Pulsar(qobject_cast<frmHoraGuardia*>(w)->cmdAceptar));
        });
        QVERIFY(Usuario::Pulsar(v.cmdAplicar));
        QVERIFY(v.HayCambiosSinGuardar());
        QVERIFY(v.EstadoFila(1) == frmAsistenciaGuardiasDiferidas::Estado::Fechado);
        // The prompt was accepted without changes, so the moment put in the row is the one it
        // proposes, the start of the shift.
        QCOMPARE(v.grdEmpleados->GetText(frmAsistenciaGuardiasDiferidas::ColAsistencia, 2), desde);
        auto rechazo = RechazarCuando(QStringLiteral("Guardias_AsistenciaDiferida_Ins"), 0, ids.at(1));
        QVERIFY(Usuario::Pulsar(v.cmdAceptar));
        QVERIFY(Textos().last().contains(legajos.at(1)));
        // 2 is the third driver, present from the beginning, plus the first, just accepted. The
        // refused second one is named in the message and stays dated.
        QCOMPARE(b.Cuenta("SELECT count(*) FROM GuardiasPersonal WHERE GuardiaId = 9300 AND Presencia IS NOT NULL"), 2);
        QVERIFY(v.EstadoFila(1) == frmAsistenciaGuardiasDiferidas::Estado::Presente);
        QVERIFY(v.EstadoFila(2) == frmAsistenciaGuardiasDiferidas::Estado::Fechado);
        rechazo.reset();
        // With the refusal lifted, the pending second driver is stored and the count reaches 3.
        // The window kept his date, so the user does not have to apply it again.
        QVERIFY(Usuario::Pulsar(v.cmdAceptar));
        QCOMPARE(Textos().last(), QStringLiteral("Las asistencias se registraron correctamente"));
        QCOMPARE(b.Cuenta("SELECT count(*) FROM GuardiasPersonal WHERE GuardiaId = 9300 AND Presencia IS NOT NULL"), 3);
    }

    void elCierreReenviaSoloLoQueFalta()
    {
        Base b;
        const QString legajo = LegajosLibres(b, 1).value(0);
        QStringList ids;
        // The same driver stands on three shifts and is present on them, so the window has three
        // closings to offer for one number.
        for (int g : {9401, 9402, 9403})
            ids << GuardiaAhora(b, g, {legajo}, true);
        frmCierreGuardias v;
        v.Cargar();
        QVERIFY(Usuario::Mostrar(&v));
        QVERIFY(Usuario::Escribir(v.txtLegajo, legajo));
        QVERIFY(Usuario::Tecla(QKeySequence(Qt::Key_Return)));
        QCOMPARE(v.grdGuardias->MaxRows(), 3);
        Plataforma::GanchoMensajes::Limpiar();
        QVERIFY(Usuario::Pulsar(v.cmdAceptar));
        // Accepting with no closing indicated is answered with this message and leaves the list
        // alone.
        QCOMPARE(Textos(), QStringList{"No indicó ningún cierre de guardia."});
        for (int fila = 1; fila <= 3; ++fila) {
            // Each click on the closing column opens a prompt of its own, so the script is
            // registered once per row. The prompt has to come with a date already in it, since it
            // is accepted as it stands.
            Plataforma::GanchoModal::Guionar(QStringLiteral("frmCierreGuardiasHora"), [](QWidget* w) {
                auto* p = qobject_cast<frmHoraGuardia*>(w);
                QVERIFY(!p->txtFecha->Vacio());
                QVERIFY(Usuario::Pulsar(p->cmdAceptar));
            });
            QVERIFY(Usuario::ClicCelda(v.grdGuardias, frmCierreGuardias::ColCerrar, fila));
        }
        QVERIFY(v.HayCambiosSinGuardar());
        // The second is refused: the first is closed and leaves the list.
        const QString segundo = v.grdGuardias->GetText(frmCierreGuardias::ColId, 2);
        auto rechazo = RechazarCuando(QStringLiteral("Guardias_Personal_Cierre_Ins"), 0, segundo.trimmed());
        QVERIFY(Usuario::Pulsar(v.cmdAceptar));
        QVERIFY(Textos().last().startsWith(QStringLiteral("Error al Grabar los Datos.")));
        // The first shift was closed and left the list, so the refused one moves up to row 1. The
        // count of 1 in the table shows that the third was not stored: the sending stops at the
        // first refusal.
        QCOMPARE(v.grdGuardias->MaxRows(), 2);
        QCOMPARE(v.grdGuardias->GetText(frmCierreGuardias::ColId, 1), segundo);
        QCOMPARE(b.Cuenta("SELECT count(*) FROM GuardiasPersonal WHERE Legajo = " + legajo + " AND CierreFecha IS NOT NULL"), 1);
        rechazo.reset();
        // Failed by the driver: its error is the one message, the shift stays listed.
        {
            RechazoServidor r(QStringLiteral("Guardias_Personal_Cierre_Ins"), QStringLiteral("Se perdió la conexión"),
                              RechazoServidor::Forma::Error);
            Plataforma::GanchoMensajes::Limpiar();
            QVERIFY(Usuario::Pulsar(v.cmdAceptar));
            QCOMPARE(Textos(), QStringList{"Se perdió la conexión"});
            QCOMPARE(v.grdGuardias->MaxRows(), 2);
        }
        QVERIFY(Usuario::Pulsar(v.cmdAceptar));
        QCOMPARE(Textos().last(), QStringLiteral("Los cierres de guardia se registraron con éxito."));
        // The shift closed on the first attempt is not listed any more, so this press sends the
        // two that remained, and the total reaches 3.
        QCOMPARE(b.Cuenta("SELECT count(*) FROM GuardiasPersonal WHERE Legajo = " + legajo + " AND CierreFecha IS NOT NULL"), 3);
        // No closing may be earlier than the driver's own presence.
        QCOMPARE(b.Cuenta("SELECT count(*) FROM GuardiasPersonal WHERE Legajo = " + legajo + " AND CierreFecha < Presencia"), 0);
        // With every shift closed he has nothing left to close.
        QVERIFY(Usuario::Mostrar(&v));
        QVERIFY(Usuario::Escribir(v.txtLegajo, legajo));
        QVERIFY(Usuario::Tecla(QKeySequence(Qt::Key_Return)));
        QCOMPARE(Textos().last(),
                 QStringLiteral("El conductor no está presente en ninguna guardia, o todas sus guardias ya han sido cerradas"));
        QVERIFY(!v.cmdAceptar->isEnabled());
    }

    // ---- the staff picker

    void elSelectorDePersonal_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<bool>("elige");
        QTest::newRow("ninguno") << "999999" << "No existe el legajo '999999'" << false;
        QTest::newRow("vacio") << "" << "Debe seleccionar un valor Valido" << false;
        // The text is empty here because the number comes from the database: the test puts it in
        // for this row. The empty text of the row "vacio" is really searched for.
        QTest::newRow("uno") << "" << "" << true;
        QTest::newRow("varios") << "1" << "" << true;
        QTest::newRow("varios cancelado") << "1" << "Debe seleccionar un valor Valido" << false;
    }
    void elSelectorDePersonal()
    {
        QFETCH(QString, texto);
        QFETCH(QString, mensaje);
        QFETCH(bool, elige);
        Base b;
        const QString tag = QTest::currentDataTag();
        const QString uno = b.Valor("SELECT max(Legajo) FROM Personal WHERE Empresa = 'ZOL' AND Funcion = 'Conductor' AND Activo = 'S'");
        if (tag == QLatin1String("uno"))
            texto = uno;
        // A condition on the demo data: the text "1" must match several drivers, or the selection
        // grid that the rows "varios" count on would not open.
        QVERIFY(b.Cuenta("SELECT count(*) FROM Personal WHERE Empresa = 'ZOL' AND Funcion = 'Conductor' AND Activo = 'S' "
                         "AND Legajo LIKE '1%'") > 1);
        frmSeleccionaPersonal p;
        // A company that does not exist is given on purpose: the picker falls back to ZOL, and its
        // field Empresa is checked at the end to hold that company.
        p.Empresa = QStringLiteral("XXX");
        p.Cargar();
        QVERIFY(p.cboEmpresaLegajo->currentText().startsWith(QStringLiteral("ZOL")));
        QString elegido;
        if (tag.startsWith(QLatin1String("varios")))
            Plataforma::GanchoModal::Guionar(QStringLiteral("frmSeleccionaPersonalGrilla"), [&](QWidget* w) {
                auto* grilla = w->findChild<vaSpread*>(QStringLiteral("grdGrillaASeleccionar"));
                QVERIFY(grilla->MaxRows() > 1);
                // Column 2 holds the driver's number and is hidden, while column 3 is shown. The
                // script picks the second row and notes its number, to be compared with what the
                // picker returns.
                QVERIFY(grilla->ColHidden(2) && !grilla->ColHidden(3));
                grilla->SetActiveCell(3, 2);
                elegido = grilla->GetText(2, 2);
                // The two rows of data differ in the button alone: one accepts the selection and
                // the other cancels it, after which the picker has to be left with no driver.
                w->findChild<QPushButton*>(tag == QLatin1String("varios") ? QStringLiteral("cmdAceptarGrafico")
                                                                          : QStringLiteral("cmdCancelarGrafico"))
                    ->click();
            });
        p.txtLegajo->setText(texto);
        Plataforma::GanchoMensajes::Limpiar();
        p.Buscar();
        QCOMPARE(Textos(), mensaje.isEmpty() ? QStringList{} : QStringList{mensaje});
        QCOMPARE(!p.lblLegajo->text().isEmpty(), elige);
        // Accepting without a driver chosen gives the warning and returns an empty number, which
        // is how a caller can tell that nobody was picked.
        p.cmdAceptar->click();
        if (!elige) {
            QCOMPARE(Textos().last(), QStringLiteral("No se ha elegido ningun empleado"));
            QVERIFY(p.LeerLegajo().isEmpty());
            return;
        }
        QCOMPARE(p.LeerLegajo(), tag == QLatin1String("uno") ? uno : elegido);
        QCOMPARE(p.Empresa, QStringLiteral("ZOL"));
        QVERIFY(!p.LeerNombre().isEmpty());
    }
};

// The include of the .moc file after this line is needed because the class with Q_OBJECT is
// declared in a .cpp file; without it the program would not link.
ZOLM_PRUEBA(PruebaGuardias)
#include "tst_Guardias.moc"
