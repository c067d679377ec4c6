// The bus register: its filters and the bus number that overrides them, the
// alarm colour, the popup and the rights, and the state, head, line and
// seat-map commands on the active row.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "Flota.h"
#include "Pruebas.h"
#include "RechazoServidor.h"
#include "Usuario.h"
#include "fleet/FrmMicros.h"
#include "fleet/frmAsignarCabecera.h"
#include "fleet/frmAsignarLinea.h"
#include "fleet/frmMicrosEstados.h"
#include "platform/CuadroCombo.h"
#include "platform/vaSpread.h"
#include "ui/VentanaPendiente.h"

namespace {

// The register loaded, searched with its first filter.
struct Registro {
    // The constructor loads the register, and by default also clicks "Buscar/Refrescar", so a test
    // starts with rows on screen. Registro(false) stops after the load, for tests whose first
    // search must already carry their own filters.
    FrmMicros w;
    explicit Registro(bool buscar = true)
    {
        // A failed QVERIFY only returns from this constructor: the search is skipped, and the
        // calling test still goes on with the object. When a later check fails on an empty grid,
        // look here first.
        QVERIFY(w.Cargar());
        if (buscar)
            w.B_Buscar->click();
    }
    // Bus numbers in grid order, read from column 1 of rows 1 to MaxRows. An empty grid gives an
    // empty list.
    QStringList Internos() const
    {
        QStringList internos;
        for (int f = 1; f <= w.Gr_MaeMic->MaxRows(); ++f)
            internos << w.Gr_MaeMic->GetText(1, f).trimmed();
        return internos;
    }
    // Makes the row of that bus the active one.
    void Elegir(const QString& interno)
    {
        // The row is found by the "Int" heading and the bus number. A bus that is not listed fails
        // with its number as the message, and the active cell stays where it was.
        const int fila = Flota::FilaDe(w.Gr_MaeMic, QStringLiteral("Int"), interno);
        QVERIFY2(fila > 0, qPrintable(interno));
        w.Gr_MaeMic->SetActiveCell(1, fila);
    }
    // Reads a cell by heading and bus number, so tests don't depend on column positions. A heading
    // that isn't in the grid gives a null QString, which compares equal to an empty cell.
    QString Celda(const QString& columna, const QString& interno) const
    {
        const int fila = Flota::FilaDe(w.Gr_MaeMic, QStringLiteral("Int"), interno);
        // Row 0 holds the headings. Columns count from 1, like the rows.
        for (int c = 1; c <= w.Gr_MaeMic->MaxCols(); ++c)
            if (w.Gr_MaeMic->GetText(c, 0) == columna)
                return w.Gr_MaeMic->GetText(c, fila);
        return QString();
    }
};

// What the register should list, taken straight from the tables: the bus numbers of company ZOL
// that meet an SQL condition on i (the bus) or e (its state). The condition is pasted into the
// WHERE clause as it stands, so "1" selects the whole company.
QStringList Numeros(const Flota::Cliente& c, const QString& condicion)
{
    // The LEFT JOIN keeps buses whose state has no row in MicrosEstados, with e.Disponible null.
    // The ORDER BY matters because the result is compared with the grid as an ordered list.
    // Splitting an empty text gives a list holding one empty string, not an empty list, so use
    // conditions that match some bus.
    return c
        .Valor(QStringLiteral("SELECT group_concat(Interno, ',') FROM (SELECT i.Interno FROM Internos i "
                              "LEFT JOIN MicrosEstados e ON e.Descripcion = i.Estado "
                              "WHERE i.Empresa = 'ZOL' AND %1 ORDER BY i.Interno)")
                   .arg(condicion))
        .split(u',');
}

} // namespace

// QtTest runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot named before it. The tests here declare their Flota::Cliente before the window under test,
// so the window is destroyed first.
class PruebaFrmMicros : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void filtrosYNumeroDeInterno_data()
    {
        QTest::addColumn<int>("opcion");     // option clicked before the search, 0 none
        QTest::addColumn<QString>("numero"); // typed after it
        // A condition for Numeros rather than a list of numbers, so the expected result follows
        // the test data.
        QTest::addColumn<QString>("esperados");
        // OpcionFiltro after the search: 1 to 3 for the ticked option, 0 when the bus number took
        // over.
        QTest::addColumn<int>("filtro");
        QTest::newRow("todos") << 1 << ""
                               << "1" << 1;
        QTest::newRow("disponibles") << 2 << ""
                                     << "e.Disponible = 1" << 2;
        // The coalesce counts a bus whose state is unknown to MicrosEstados as not available. A
        // plain "= 0" would drop it, since null equals nothing in SQL.
        QTest::newRow("no disponibles") << 3 << ""
                                        << "coalesce(e.Disponible, 0) = 0" << 3;
        // The number wins over the option: a bus in the workshop, found with "Disponibles" chosen.
        QTest::newRow("número sobre disponibles") << 2 << "1011"
                                                  << "i.Interno = 1011" << 0;
        QTest::newRow("número de una unidad de baja") << 3 << "1029"
                                                      << "i.Interno = 1029" << 0;
    }
    void filtrosYNumeroDeInterno()
    {
        QFETCH(int, opcion);
        QFETCH(QString, numero);
        QFETCH(QString, esperados);
        QFETCH(int, filtro);
        Flota::Cliente c;
        // Loaded but not searched, so the only search is the one made below with the row's option
        // and number.
        Registro r(false);
        // The option goes before the number because clicking an option empties the number box. In
        // the opposite order the rows with a number would search by option alone.
        r.w.B_Todo[opcion]->click();
        r.w.Co_IntNro->setEditText(numero);
        r.w.B_Buscar->click();
        QCOMPARE(r.Internos(), Numeros(c, esperados));
        QCOMPARE(r.w.OpcionFiltro, filtro);
        // With filtro 0 this demands that no option stays ticked. With 1 to 3 it demands that
        // exactly the matching one is.
        for (int i = 1; i <= 3; ++i)
            QCOMPARE(r.w.B_Todo[i]->isChecked(), i == filtro);
        // The letter for the option in force: T, D or N for 1, 2 or 3, and an empty text when a
        // number decided the search.
        QCOMPARE(r.w.SeleccionOpcion(), QString(filtro == 0 ? "" : filtro == 1 ? "T" : filtro == 2 ? "D" : "N"));
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
    }

    // Follows one window through several searches, to see that a number search leaves nothing
    // behind that would narrow the next one.
    void trasBuscarUnNumeroElCuadroVacioTraeTodasYUnaOpcionBorraElNumero()
    {
        Flota::Cliente c;
        Registro r(false);
        r.w.Co_IntNro->setEditText(QStringLiteral("1011"));
        r.w.B_Buscar->click();
        QCOMPARE(r.Internos(), QStringList{"1011"});
        // No letter and the number "0": every bus of the company.
        r.w.Co_IntNro->setEditText(QString());
        r.w.B_Buscar->click();
        QCOMPARE(r.Internos(), Numeros(c, "1"));
        // The number is typed but not searched. The click on the option has to empty the box by
        // itself; if it didn't, the next search would list 1011 alone instead of the available
        // buses.
        r.w.Co_IntNro->setEditText(QStringLiteral("1011"));
        r.w.B_Todo[2]->click();
        QVERIFY(r.w.Co_IntNro->currentText().isEmpty());
        r.w.B_Buscar->click();
        QCOMPARE(r.Internos(), Numeros(c, "e.Disponible = 1"));
    }

    // The bus-number box's own leave rule runs before the search, whether the
    // user leaves it for "Buscar/Refrescar" with the mouse or by its letter: a
    // number of no bus is cleared and the ticked option searches, a bus's
    // number searches that bus alone.
    void elCuadroDelInternoSeRevisaAntesDeBuscar_data()
    {
        QTest::addColumn<bool>("porLetra");
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QString>("esperados");
        QTest::addColumn<int>("filtro");
        // Both texts are tried by both ways of leaving the box, four rows in all. The row name
        // carries the way, so a failure tells which one broke.
        for (const bool porLetra : {false, true}) {
            const char* como = porLetra ? "Alt+B" : "clic";
            QTest::addRow("ningún interno, %s", como) << porLetra << "abc"
                                                      << "e.Disponible = 1" << 2;
            QTest::addRow("un interno, %s", como) << porLetra << "1011"
                                                  << "i.Interno = 1011" << 0;
        }
    }
    void elCuadroDelInternoSeRevisaAntesDeBuscar()
    {
        QFETCH(bool, porLetra);
        QFETCH(QString, tecleado);
        QFETCH(QString, esperados);
        QFETCH(int, filtro);
        Flota::Cliente c;
        Registro r(false);
        // Calling setEditText moves no focus, so it can't trigger a leave rule. This test
        // therefore types and presses in a shown window.
        QVERIFY(Usuario::Mostrar(&r.w));
        // Ticked before typing, since an option click empties the number box. It is also the
        // filter the search must fall back on when "abc" is cleared.
        QVERIFY(Usuario::Pulsar(r.w.B_Todo[2]));
        QVERIFY(Usuario::Escribir(r.w.Co_IntNro, tecleado));
        QVERIFY(porLetra ? Usuario::PulsarConLetra(r.w.B_Buscar) : Usuario::Pulsar(r.w.B_Buscar));
        QCOMPARE(r.Internos(), Numeros(c, esperados));
        QCOMPARE(r.w.OpcionFiltro, filtro);
        for (int i = 1; i <= 3; ++i)
            QCOMPARE(r.w.B_Todo[i]->isChecked(), i == filtro);
        // A real bus number stays in the box after the search. With "abc" the box must end up
        // empty, which shows the text was rejected and not merely ignored.
        QCOMPARE(r.w.Co_IntNro->currentText().trimmed(), filtro == 0 ? tecleado : QString());
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
    }

    void lasFilasConAlarmaVanEnCianDeLadoALado()
    {
        Flota::Cliente c;
        Registro r;
        const vaSpread* g = r.w.Gr_MaeMic;
        QVERIFY(g->MaxRows() > 0);
        // A bus has an alarm when an unsolved row of UnidadesAlarmas carries its company and
        // chassis. Solved alarms must not colour the row.
        const QStringList conAlarma =
            c.Valor("SELECT group_concat(Interno, ',') FROM Internos i WHERE Empresa = 'ZOL' AND "
                    "EXISTS (SELECT 1 FROM UnidadesAlarmas a WHERE a.Empresa = i.Empresa AND "
                    "a.Chasis = i.Chasis AND a.Solucionado = 0)")
                .split(u',');
        // Keeps the test meaningful: with no alarms in the data the loop would only look at white
        // rows. It also rules out the one-element list that splitting an empty text gives.
        QVERIFY(conAlarma.size() > 3);
        int cian = 0;
        for (int f = 1; f <= g->MaxRows(); ++f) {
            const bool alarma = conAlarma.contains(g->GetText(1, f).trimmed());
            const QColor esperado = alarma ? QColor(128, 255, 255) : QColor(Qt::white);
            // The first column, one inside and the last stand for the whole width of the row.
            for (int col : {1, 5, g->MaxCols()})
                QCOMPARE(g->Efectivo(col, f).fondo, esperado);
            cian += alarma;
        }
        // The loop only judges rows that are in the grid. The total also catches a bus with an
        // alarm that the register failed to list.
        QCOMPARE(cian, conAlarma.size());
    }

    // An insurance that expires on the day given (from today) with no alarm
    // raised: "Alarmas" raises it when it expires before the 30th day, and
    // then opens the list; a failed generation is its one message, raises
    // nothing, and the list of what there was opens still.
    void lasAlarmasSeGeneranAntesDeAbrirSuVentana_data()
    {
        // Days from today to the expiry of the insurance. The rows for 29 and 30 pin the limit: 29
        // raises the alarm, 30 doesn't, and -1 shows that an insurance already expired counts too.
        QTest::addColumn<int>("dias");
        QTest::addColumn<bool>("falla");
        QTest::addColumn<bool>("alarma");
        QTest::newRow("vencido") << -1 << false << true;
        QTest::newRow("en una semana") << 7 << false << true;
        QTest::newRow("en 29 días") << 29 << false << true;
        QTest::newRow("en 30 días") << 30 << false << false;
        QTest::newRow("la generación falla") << 7 << true << false;
    }
    void lasAlarmasSeGeneranAntesDeAbrirSuVentana()
    {
        QFETCH(int, dias);
        QFETCH(bool, falla);
        QFETCH(bool, alarma);
        Flota::Cliente c;
        // Bus 1003 starts with no alarm rows at all, so whatever is found at the end was raised by
        // this test's click. The date is worked out by the database from Pruebas::HoySql, and the
        // change is made before the register searches.
        c.Sql("DELETE FROM UnidadesAlarmas WHERE Chasis = (SELECT Chasis FROM Internos WHERE Empresa = 'ZOL' AND "
              "Interno = 1003);"
              "UPDATE Internos SET VtoSeguro = datetime(" + Pruebas::HoySql() + ", '" + QString::number(dias) + " days') "
              "WHERE Empresa = 'ZOL' AND Interno = 1003");
        Registro r;
        QVERIFY(Usuario::Mostrar(&r.w));
        // Confirms the starting point: without it, an alarm left from the data could pass for one
        // raised by the button.
        QVERIFY(r.Celda("Alarma", "1003") == "0");
        // Held by pointer because only the failing row needs the refusal. It stays in force until
        // the end of the test.
        std::unique_ptr<RechazoServidor> rechazo;
        if (falla)
            rechazo = std::make_unique<RechazoServidor>(QStringLiteral("Unidades_Alarmas_Generar2"), QStringLiteral("Se perdió la conexión"),
                                                        RechazoServidor::Forma::Error);
        // Messages and window openings are recorded globally. Emptying both just before the click
        // leaves only what the click causes.
        Pruebas::LimpiarGanchos();
        VentanaPendiente::Limpiar();
        QVERIFY(Usuario::Pulsar(r.w.cmdAlarmas));
        QCOMPARE(Pruebas::TextosMostrados(), falla ? QStringList{"Se perdió la conexión"} : QStringList{});
        // One opening is expected in the failing row too: the error message doesn't stop the list
        // from opening.
        QCOMPARE(VentanaPendiente::Aperturas().size(), 1);
        const VentanaPendiente::Apertura& alarmas = VentanaPendiente::Aperturas().first();
        QCOMPARE(alarmas.Clase, QString("frmAlarmas"));
        QVERIFY(alarmas.Mostrada);
        // The properties handed to the alarm window, written as name=value to compare them in one
        // go. ObjetoCrystal is left out. ClaseAplicacion is a pointer with no fixed text, so it is
        // written as 1 when it is this client's own app object and 0 otherwise.
        QStringList propiedades;
        for (const auto& [nombre, valor] : alarmas.Propiedades)
            if (nombre != "ObjetoCrystal")
                propiedades << nombre + '=' +
                                   (nombre == "ClaseAplicacion" ? QString::number(valor.value<QObject*>() == &c.app)
                                                                : valor.toString());
        QCOMPARE(propiedades,
                 QStringList({"ClaseAplicacion=1", "Empresa=ZOL Zolm Bus", "TipoAlarma=2", "Usuario=SUPERV"}));
        // Expects exactly one open alarm of type SE for the bus, under the user who pressed the
        // button. A count of 2 would mean the generation raised it twice.
        QCOMPARE(c.Valor("SELECT count(*) FROM UnidadesAlarmas WHERE Tipo = 'SE' AND Solucionado = 0 AND Usuario = 'SUPERV' AND Chasis = "
                         "(SELECT Chasis FROM Internos WHERE Empresa = 'ZOL' AND Interno = 1003)"),
                 QString(alarma ? "1" : "0"));
        // The register is shown and searched again before its Alarma column is read, so the cell
        // reflects what the tables hold now.
        QVERIFY(Usuario::Mostrar(&r.w));
        QVERIFY(Usuario::Pulsar(r.w.B_Buscar));
        QCOMPARE(r.Celda("Alarma", "1003"), QString(alarma ? "1" : "0"));
    }

    void unaBusquedaSinFilasDejaElMenuApagado()
    {
        Flota::Cliente c;
        // A company with no buses, which gives a search with no rows without touching the buses of
        // ZOL.
        c.Sql("INSERT INTO Empresas (Empresa, Nombre) VALUES ('ZZV', 'Sin Unidades')");
        Registro r;
        // After a search with rows, an entry may be off only if it is also hidden. This is the
        // state that the empty search below has to undo.
        for (QAction* entrada : r.w.MnEntradas)
            QVERIFY2(entrada->isEnabled() || !entrada->isVisible(), qPrintable(entrada->text()));
        r.w.cmbEmpresa->setEditText(QStringLiteral("ZZV"));
        // Setting the text of a combo doesn't emit activated, which Qt keeps for a choice by the
        // user, so the test emits it.
        Q_EMIT r.w.cmbEmpresa->activated(r.w.cmbEmpresa->currentIndex());
        Pruebas::LimpiarGanchos();
        r.w.B_Buscar->click();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"No se encontraron datos"});
        QCOMPARE(r.w.Gr_MaeMic->MaxRows(), 0);
        for (QAction* entrada : r.w.MnEntradas)
            QVERIFY(!entrada->isEnabled());
        // A mouse release over the grid, sent as a signal. With no rows the popup must stay
        // closed.
        Q_EMIT r.w.Gr_MaeMic->MouseUp(2, 0, 10, 10);
        QVERIFY(!r.w.MnMenu->isVisible());
    }

    void losDerechosApaganBotonesYEntradas_data()
    {
        QTest::addColumn<QString>("legajo");
        QTest::addColumn<bool>("conDerechos");
        QTest::newRow("supervisor") << "1001" << true;
        QTest::newRow("sin derechos de unidades") << "1005" << false;
    }
    void losDerechosApaganBotonesYEntradas()
    {
        QFETCH(QString, legajo);
        QFETCH(bool, conDerechos);
        Flota::Cliente c(legajo);
        Registro r;
        // Rows are needed before rights can be judged: a search without rows turns the menu
        // entries off whatever the user may do.
        QVERIFY(r.w.Gr_MaeMic->MaxRows() > 0);
        // These buttons must follow the rights in both directions. The supervisor's row matters as
        // much as the other, since a button that was off for everybody would pass with employee
        // 1005 alone.
        for (QPushButton* b : {r.w.B_EstMic, r.w.cmdAsignarCabecera, r.w.cmdAsignarLinea, r.w.cmdTacografoVencimiento,
                               r.w.cmdVincular, r.w.B_ComMic, r.w.cmdActPlanoMicro, r.w.cmdOrganismoAsignar})
            QVERIFY2(b->isEnabled() == conDerechos, qPrintable(b->objectName()));
        QCOMPARE(r.w.MnEntradas[FrmMicros::ModifEstado]->isEnabled(), conDerechos);
        QCOMPARE(r.w.MnEntradas[FrmMicros::Tacografos]->isEnabled(), conDerechos);
        QCOMPARE(r.w.MnEntradas[FrmMicros::Comentario]->isEnabled(), conDerechos);
        // From here on, the entries and buttons that stay on for both users.
        QVERIFY(r.w.MnEntradas[FrmMicros::Alarmas]->isEnabled());
        QVERIFY(r.w.MnEntradas[FrmMicros::ConsultarPlano]->isEnabled());
        for (QPushButton* b : {r.w.B_Buscar, r.w.cmdAlarmas, r.w.B_Plano, r.w.cmdConsultar, r.w.cmdSalir})
            QVERIFY(b->isEnabled());
    }

    void laEntradaGPSSigueAlDiseno_data()
    {
        // The entry shows only when both halves are present: GPSHabilitado set to 1 for the
        // company and a row for it in ConfiguracionGPS. Each of the last two rows takes one half
        // away.
        QTest::addColumn<QString>("habilitado");
        QTest::addColumn<bool>("servicio");
        QTest::addColumn<bool>("visible");
        QTest::newRow("con GPS y su servicio") << "1" << true << true;
        QTest::newRow("con GPS sin servicio") << "1" << false << false;
        QTest::newRow("sin GPS") << "0" << true << false;
    }
    void laEntradaGPSSigueAlDiseno()
    {
        QFETCH(QString, habilitado);
        QFETCH(bool, servicio);
        QFETCH(bool, visible);
        Flota::Cliente c;
        // Both changes are made before the Registro is built, so that its load already finds them.
        c.Sql(
            QString("UPDATE ServiciosEnVentaOpciones SET GPSHabilitado = '%1' WHERE Empresa = 'ZOL'").arg(habilitado));
        if (servicio)
            c.Sql("INSERT INTO ConfiguracionGPS VALUES (1, 'ZOL', 'guid', 'A', 'https://gps.example.com/s.asmx?WSDL', "
                  "'S', "
                  "'SSoap', 'UTF-8', 'x')");
        Registro r;
        // QAction::isVisible gives the entry's own flag, so the popup doesn't have to be open to
        // check it.
        QCOMPARE(r.w.MnEntradas[FrmMicros::ConsultarGPS]->isVisible(), visible);
    }

    // What the state dialog does decides whether the register searches
    // again; a save of an earlier opening never counts for a later one.
    void elDialogoDeEstadoDecideSiSeBuscaDeNuevo_data()
    {
        QTest::addColumn<QString>("cierre");
        // Whether the register must search again. It also tells whether the change was saved, as
        // only "aceptar" does either.
        QTest::addColumn<bool>("busca");
        QTest::newRow("aceptar") << "aceptar" << true;
        QTest::newRow("cancelar con sí") << "cancelar-si" << false;
        QTest::newRow("cancelar con no y cerrar") << "cancelar-no" << false;
        QTest::newRow("botón de cierre") << "cierre" << false;
    }
    void elDialogoDeEstadoDecideSiSeBuscaDeNuevo()
    {
        QFETCH(QString, cierre);
        QFETCH(bool, busca);
        Flota::Cliente c;
        Registro r;
        QVERIFY(Usuario::Mostrar(&r.w));
        QVERIFY(Usuario::ClicCelda(r.w.Gr_MaeMic, 1, Flota::FilaDe(r.w.Gr_MaeMic, QStringLiteral("Int"), QStringLiteral("1011"))));
        r.w.Exito = true; // as a save of an earlier opening left it
        // Another user's change shows only when the register searches again.
        c.Sql("UPDATE Internos SET Patente = 'ZZ999ZZ' WHERE Empresa = 'ZOL' AND Interno = 1002");
        QStringList recibido;
        bool abiertoTrasNo = false;
        // The script is registered before the button is pressed, because the dialog is modal and
        // the press comes back only once it has closed. The script works on the open dialog and
        // leaves its findings in the locals captured by reference. A QVERIFY that fails inside
        // leaves the script, not the test.
        Plataforma::GanchoModal::Guionar("frmMicrosEstados", [&](QWidget* v) {
            auto* d = static_cast<frmMicrosEstados*>(v);
            QVERIFY(Usuario::Mostrar(d));
            // What the register handed over, followed by what the dialog shows of it. The values
            // are collected here and compared after the dialog has closed.
            recibido << d->Empresa << d->NumeroChasis << d->EstadoActual << d->NroInterno << d->Observaciones
                     << d->lblContador->text() << d->LblEstAct->text() << d->lblNroInterno->text() << d->windowTitle();
            // Picks a state other than the bus's own, so that cancelling has something to lose and
            // the question is asked.
            QVERIFY(Usuario::ClicCelda(d->Gr_EstMic, 1, Flota::FilaDe(d->Gr_EstMic, "Estado", "LA")));
            if (cierre == "aceptar") {
                QVERIFY(Usuario::Pulsar(d->cmdAceptar));
            } else if (cierre == "cancelar-si") {
                // The answer has to be set before the press, since the question comes up while the
                // press is still being handled.
                Plataforma::GanchoMensajes::Responder(vb::vbYes);
                QVERIFY(Usuario::Pulsar(d->cmdCancelar));
            } else if (cierre == "cancelar-no") {
                // "No" must leave the dialog open, which abiertoTrasNo records. The script then
                // answers "yes" through the close box to end it, so this case asks the question
                // twice.
                Plataforma::GanchoMensajes::Responder(vb::vbNo);
                QVERIFY(Usuario::Pulsar(d->cmdCancelar));
                abiertoTrasNo = d->isVisible();
                Plataforma::GanchoMensajes::Responder(vb::vbYes);
                QVERIFY(Usuario::CajaDeCierre(d));
            } else {
                // The state picked is a change: the close box asks as the button does.
                Plataforma::GanchoMensajes::Responder(vb::vbYes);
                QVERIFY(Usuario::CajaDeCierre(d));
            }
        });
        QVERIFY(Usuario::Pulsar(r.w.B_EstMic));
        const QString observacion = "Reparación del aire acondicionado";
        // The counter shows the characters left out of 255. The observation has 33, so it reads
        // 222.
        QCOMPARE(recibido, QStringList({"ZOL", "9BZM0039687", "TA", "1011", observacion,
                                        QString::number(255 - observacion.size()), "TA", "1011",
                                        "Cambio Estado Micro - Empresa ZOL"}));
        QCOMPARE(abiertoTrasNo, cierre == "cancelar-no");
        // Exito was set to true before the dialog opened, so a cancelled dialog has to turn it
        // back to false, not just leave it alone.
        QCOMPARE(r.w.Exito, busca);
        // The other user's new plate on bus 1002 is the witness of the search: it reaches the grid
        // only if the register read the table again.
        QCOMPARE(r.Celda("Patente", "1002") == "ZZ999ZZ", busca);
        // The grid shows code and description, "LA - Lavadero", while Internos.Estado stores the
        // description alone.
        QCOMPARE(r.Celda("Estado", "1011"), QString(busca ? "LA - Lavadero" : "TA - Taller"));
        QCOMPARE(c.Valor("SELECT Estado FROM Internos WHERE Empresa = 'ZOL' AND Interno = 1011"),
                 QString(busca ? "Lavadero" : "Taller"));
        const QString pregunta = " ¿ Desea cancelar la operación ? ";
        if (cierre != "aceptar")
            QCOMPARE(Pruebas::TextosMostrados(), cierre == "cancelar-no" ? (QStringList{pregunta, pregunta}) : QStringList{pregunta});
    }

    void elEstadoSinNuevoGuardaSoloLaObservacionQueNoPasaDe255()
    {
        Flota::Cliente c;
        Registro r;
        r.Elegir("1011");
        // Starts at -1, a value the counter shouldn't give, so the 0 expected below proves that
        // the script ran.
        int restantes = -1;
        Plataforma::GanchoModal::Guionar("frmMicrosEstados", [&](QWidget* v) {
            auto* d = static_cast<frmMicrosEstados*>(v);
            // 300 characters against a limit of 255: the counter must stop at 0 and not reach -45,
            // and the saved text must be 255 long.
            d->txtObservaciones->setPlainText(QString(300, u'x'));
            restantes = d->lblContador->text().toInt();
            d->cmdAceptar->click();
        });
        r.w.B_EstMic->click();
        QCOMPARE(restantes, 0);
        // No new state was picked, so the bus stays in "Taller", yet the observation is saved and
        // the user recorded.
        QCOMPARE(c.Valor("SELECT Estado || '|' || length(EstadoObservacion) || '|' || EstadoUsuario FROM Internos "
                         "WHERE Empresa = 'ZOL' AND Interno = 1011"),
                 QString("Taller|255|SUPERV"));
    }

    void entrarALaListaTomaSuEstado()
    {
        Flota::Cliente c;
        Registro r;
        r.Elegir("1011");
        QString nuevo;
        Plataforma::GanchoModal::Guionar("frmMicrosEstados", [&](QWidget* v) {
            auto* d = static_cast<frmMicrosEstados*>(v);
            QVERIFY(d->LblEstNue->text().isEmpty());
            // Moves the active cell without focus. The new state is expected from the focus event
            // that follows, which takes it from the active row, here the second.
            d->Gr_EstMic->SetActiveCell(1, 2);
            QFocusEvent entrada(QEvent::FocusIn, Qt::TabFocusReason);
            // sendEvent delivers the event before it returns, so the label can be read on the next
            // line.
            QApplication::sendEvent(d->Gr_EstMic, &entrada);
            nuevo = d->LblEstNue->text();
            d->close();
        });
        r.w.B_EstMic->click();
        QCOMPARE(nuevo, QString("RE"));
    }

    // A change of the bus's state, head or line, chosen and typed in its
    // shown dialog, that the server refuses (its own check, with another
    // user's change made meanwhile, or a failure): the refusal is the one
    // message, the bus keeps what it had, the register is not told it saved,
    // and the dialog stays open with the user's choice, so "Aceptar" again
    // saves it once the server takes it.
    void unCambioRechazadoDejaElDialogoAbierto_data()
    {
        QTest::addColumn<QString>("dialogo");
        QTest::addColumn<QString>("como");   // "otro usuario", "error", "respuesta"
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("estado, la unidad borrada") << "frmMicrosEstados" << "otro usuario" << "La unidad no existe";
        // "estado" is also another user's change, but to the table of states: LA can no longer be
        // chosen while the bus itself still exists.
        QTest::newRow("estado, ya no se elige") << "frmMicrosEstados" << "estado" << "El estado LA no es un estado de unidad";
        QTest::newRow("estado, error") << "frmMicrosEstados" << "error" << "Sin conexión con el servidor";
        QTest::newRow("estado, respuesta") << "frmMicrosEstados" << "respuesta" << "La unidad está en uso";
        QTest::newRow("cabecera, ya no está activa") << "frmAsignarCabecera" << "otro usuario"
                                                     << "La cabecera no es una cabecera de tráfico de la empresa de la unidad";
        QTest::newRow("cabecera, error") << "frmAsignarCabecera" << "error" << "Sin conexión con el servidor";
        QTest::newRow("cabecera, respuesta") << "frmAsignarCabecera" << "respuesta" << "La unidad está en uso";
        QTest::newRow("línea, error") << "frmAsignarLinea" << "error" << "Sin conexión con el servidor";
        QTest::newRow("línea, respuesta") << "frmAsignarLinea" << "respuesta" << "La unidad está en uso";
    }
    void unCambioRechazadoDejaElDialogoAbierto()
    {
        QFETCH(QString, dialogo);
        QFETCH(QString, como);
        QFETCH(QString, mensaje);
        Flota::Cliente c;
        Registro r;
        QVERIFY(Usuario::Mostrar(&r.w));
        const int fila = Flota::FilaDe(r.w.Gr_MaeMic, QStringLiteral("Int"), QStringLiteral("1011"));
        QVERIFY(fila > 0);
        QVERIFY(Usuario::ClicCelda(r.w.Gr_MaeMic, 1, fila));
        // The fields that a change could touch, joined in one text to compare before and after. A
        // null in any of them would make the whole text null in SQL, and a deleted bus gives an
        // empty one.
        const QString unidad = "SELECT Estado || '|' || EstadoObservacion || '|' || CabeceraId || '|' || Linea FROM Internos "
                               "WHERE Empresa = 'ZOL' AND Interno = 1011";
        const QString antes = c.Valor(unidad);
        const bool estado = dialogo == "frmMicrosEstados";
        const QString procedimiento = estado ? "Micros_Estados_Cambiar2"
                                      : dialogo == "frmAsignarCabecera" ? "Micros_Cabeceras_Cambiar" : "Micros_Lineas_Cambiar";
        const QString elegido = estado ? "LA" : dialogo == "frmAsignarCabecera" ? "ROS001" : "L010";
        std::unique_ptr<RechazoServidor> rechazo;
        std::unique_ptr<AntesDeLlamada> otro;
        // Either another user's change, run just before the server handles the save, or a forced
        // refusal. The change must come that late: made earlier, the dialog could already have
        // opened with the new data.
        if (como == "otro usuario" || como == "estado")
            otro = std::make_unique<AntesDeLlamada>(procedimiento, [&] {
                c.servidor.EjecutarSql(como == "estado" ? "UPDATE MicrosEstados SET Seleccionable = 0 WHERE Estado = 'LA'"
                                       : estado ? "DELETE FROM Internos WHERE Empresa = 'ZOL' AND Interno = 1011"
                                                : "UPDATE Agencias_CabecerasTrafico SET Activa = 'N' WHERE Agencia = 'ROS001'");
            });
        else
            rechazo = std::make_unique<RechazoServidor>(procedimiento, mensaje,
                                                        como == "error" ? RechazoServidor::Forma::Error : RechazoServidor::Forma::Respuesta, 7);
        bool abierto = false, guardado = false;
        QString queda, observacion, despues;
        QStringList textos;
        Plataforma::GanchoModal::Guionar(dialogo, [&](QWidget* v) {
            QVERIFY(Usuario::Mostrar(v));
            // Looked up by object name because the script receives a plain QWidget, and the state
            // dialog is of a different type from the other two.
            QAbstractButton* aceptar = v->findChild<QPushButton*>(QStringLiteral("cmdAceptar"));
            if (estado) {
                auto* d = static_cast<frmMicrosEstados*>(v);
                QVERIFY(Usuario::ClicCelda(d->Gr_EstMic, 1, Flota::FilaDe(d->Gr_EstMic, "Estado", elegido)));
                QVERIFY(Usuario::EscribirSobre(d->txtObservaciones, QStringLiteral("Lavado completo")));
            } else {
                auto* d = static_cast<DialogoDatoMicro*>(v);
                QVERIFY(Usuario::EscribirSobre(d->cboLista, elegido));
            }
            // Clears what was shown up to here, so that textos holds only the messages of the
            // first "Aceptar".
            Pruebas::LimpiarGanchos();
            QVERIFY(Usuario::Pulsar(aceptar));
            // Everything about the refused save is noted now, before the second "Aceptar" changes
            // the bus and closes the dialog.
            textos = Pruebas::TextosMostrados();
            abierto = v->isVisible();
            despues = c.Valor(unidad);
            queda = estado ? static_cast<frmMicrosEstados*>(v)->LblEstNue->text() : static_cast<DialogoDatoMicro*>(v)->cboLista->currentText();
            if (estado)
                observacion = static_cast<frmMicrosEstados*>(v)->txtObservaciones->toPlainText();
            // Lifts the forced refusal so the server accepts the next save.
            rechazo.reset();
            // After another user's change a second try isn't expected to succeed, so the dialog is
            // just closed. The comma with void() lets a lambda that returns nothing close and
            // leave in one statement.
            if (otro)
                return v->close(), void();
            // Pressed again without typing anything, which proves the dialog kept the user's
            // choice in usable form.
            QVERIFY(Usuario::Pulsar(aceptar));
            guardado = !v->isVisible();
        });
        QVERIFY(Usuario::Pulsar(estado ? r.w.B_EstMic : dialogo == "frmAsignarCabecera" ? r.w.cmdAsignarCabecera : r.w.cmdAsignarLinea));
        QCOMPARE(textos, QStringList{mensaje});
        QVERIFY(abierto);
        // When the other user deleted the bus there is no row left to read. In the other cases the
        // four fields must be exactly as before.
        QCOMPARE(despues, como == "otro usuario" && estado ? QString() : antes);
        // Compares the beginning only, as the dialog may show the code followed by a description.
        QVERIFY(queda.startsWith(elegido));
        if (estado)
            QCOMPARE(observacion, QStringLiteral("Lavado completo"));
        if (otro) {
            QVERIFY(!r.w.Exito);
            return;
        }
        QVERIFY(guardado);
        // A head is stored by its number, 4 for ROS001, while a line is stored by its code and a
        // state by its description.
        QCOMPARE(c.Valor(estado ? "SELECT Estado || '|' || EstadoObservacion FROM Internos WHERE Empresa = 'ZOL' AND Interno = 1011"
                                : dialogo == "frmAsignarCabecera" ? "SELECT CabeceraId FROM Internos WHERE Empresa = 'ZOL' AND Interno = 1011"
                                                                  : "SELECT Linea FROM Internos WHERE Empresa = 'ZOL' AND Interno = 1011"),
                 estado ? "Lavadero|Lavado completo" : dialogo == "frmAsignarCabecera" ? "4" : "L010");
        // Only a saved state sets Exito. Saving a head or a line leaves it false.
        QCOMPARE(r.w.Exito, estado);
    }

    void cabeceraYLineaSeAsignanPorSuCodigo_data()
    {
        QTest::addColumn<QString>("dialogo");
        QTest::addColumn<QString>("elegido");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("columna");
        QTest::addColumn<QString>("grabado");
        QTest::addColumn<QString>("exito");
        QTest::newRow("cabecera") << "frmAsignarCabecera"
                                  << "ROS001"
                                  << "Asignar Cabecera de Tráfico - Empresa ZOL"
                                  << "COR001 Tráfico Córdoba"
                                  << "CabeceraId"
                                  << "4"
                                  << "Se asignó la cabecera de forma exitosa.";
        QTest::newRow("línea") << "frmAsignarLinea"
                               << "l010"
                               << "Asignar Línea - Empresa ZOL"
                               << "L040 Córdoba - Mendoza"
                               << "Linea"
                               << "L010"
                               << "Se asignó la línea de forma exitosa.";
    }
    void cabeceraYLineaSeAsignanPorSuCodigo()
    {
        QFETCH(QString, dialogo);
        QFETCH(QString, elegido);
        QFETCH(QString, titulo);
        QFETCH(QString, actual);
        QFETCH(QString, columna);
        QFETCH(QString, grabado);
        QFETCH(QString, exito);
        Flota::Cliente c;
        Registro r;
        QVERIFY(Usuario::Mostrar(&r.w));
        QVERIFY(Usuario::ClicCelda(r.w.Gr_MaeMic, 1, Flota::FilaDe(r.w.Gr_MaeMic, QStringLiteral("Int"), QStringLiteral("1011"))));
        const QString antes = r.Celda("Cabecera", "1011");
        QString tituloVisto, actualVisto;
        int items = 0;
        Plataforma::GanchoModal::Guionar(dialogo, [&](QWidget* v) {
            // The head and line dialogs share DialogoDatoMicro, so one script serves both.
            auto* d = static_cast<DialogoDatoMicro*>(v);
            QVERIFY(Usuario::Mostrar(d));
            tituloVisto = d->windowTitle();
            actualVisto = d->lblActual->text();
            items = d->cboLista->count();
            QVERIFY(Usuario::EscribirSobre(d->cboLista, elegido));
            QVERIFY(Usuario::Pulsar(d->cmdAceptar));
        });
        QVERIFY(Usuario::Pulsar(dialogo == "frmAsignarCabecera" ? r.w.cmdAsignarCabecera : r.w.cmdAsignarLinea));
        QCOMPARE(tituloVisto, titulo);
        QCOMPARE(actualVisto, actual);
        QVERIFY(items > 3);
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{exito});
        // Checks the title of the message box as well as its text.
        QCOMPARE(Plataforma::GanchoMensajes::Mostrados().first().titulo, Plataforma::TituloAplicacion());
        QCOMPARE(c.Valor(QString("SELECT %1 FROM Internos WHERE Empresa = 'ZOL' AND Interno = 1011").arg(columna)),
                 grabado);
        // The register shows the change only after a search.
        QCOMPARE(r.Celda("Cabecera", "1011"), antes);
    }

    void sinCabeceraElegidaNoSeGrabaNada_data()
    {
        QTest::addColumn<QString>("caso");
        // Three ways to reach "Aceptar" without a head chosen. They must end in the same message,
        // with the bus unchanged.
        QTest::newRow("texto que no es una cabecera") << "texto";
        QTest::newRow("unidad que el diseño no conoce") << "sin unidad";
        QTest::newRow("selector cancelado") << "selector";
    }
    void sinCabeceraElegidaNoSeGrabaNada()
    {
        QFETCH(QString, caso);
        Flota::Cliente c;
        frmAsignarCabecera d;
        d.Empresa = "ZOL Zolm Bus";
        d.Interno = "1011";
        d.Chasis = caso == "sin unidad" ? "NO-EXISTE" : "9BZM0039687";
        // Used for the label when the chassis finds no bus. In that case the list of heads also
        // stays empty.
        d.CabeceraActual = "XXX000 Anterior";
        QVERIFY(d.Cargar());
        if (caso == "sin unidad") {
            QCOMPARE(d.lblActual->text(), QString("XXX000 Anterior"));
            QCOMPARE(d.cboLista->count(), 0);
        } else if (caso == "texto") {
            // Part of a description is not a choice: the text has to stand for one of the heads.
            d.cboLista->setEditText("Rosario");
        } else {
            // Hiding the selector without accepting counts as cancelling, and must leave the
            // list's text empty.
            Plataforma::GanchoModal::Guionar("frmComboSeleccionarDeGrilla", [](QWidget* v) { v->hide(); });
            d.cmdSeleccionar->click();
            QVERIFY(d.cboLista->currentText().isEmpty());
        }
        d.cmdAceptar->click();
        // Looks at the last message, so one shown earlier in the case doesn't disturb the check.
        QCOMPARE(Pruebas::TextosMostrados().last(), QString("Debe seleccionar una cabecera."));
        QCOMPARE(c.Valor("SELECT CabeceraId FROM Internos WHERE Empresa = 'ZOL' AND Interno = 1011"), QString("2"));
    }

    void elSelectorEligeLaCabeceraQueSeGraba()
    {
        Flota::Cliente c;
        frmAsignarCabecera d;
        d.Empresa = "ZOL Zolm Bus";
        d.Interno = "1011";
        d.Chasis = "9BZM0039687";
        QVERIFY(d.Cargar());
        Plataforma::GanchoModal::Guionar("frmComboSeleccionarDeGrilla", [](QWidget* v) {
            auto* g = v->findChild<vaSpread*>("grdGrillaASeleccionar");
            // The heading of column 1 is read from the grid itself, so the search for the row
            // doesn't depend on its wording.
            g->SetActiveCell(1, Flota::FilaDe(g, g->GetText(1, 0), "TUC001 Tráfico Tucumán"));
            v->findChild<QPushButton*>("cmdAceptarGrafico")->click();
        });
        // The signal takes the key code by address, hence the local variable.
        int codigo = 'S';
        Q_EMIT d.cboLista->KeyDown(&codigo, 2); // Ctrl+S on the list
        QCOMPARE(d.cboLista->currentText(), QString("TUC001 Tráfico Tucumán"));
        d.cmdAceptar->click();
        // Closes the path from the selector to the table: the text put in the list resolves to
        // head number 6 when it is saved.
        QCOMPARE(c.Valor("SELECT CabeceraId FROM Internos WHERE Empresa = 'ZOL' AND Interno = 1011"), QString("6"));
    }

    void enterEnLaListaEligeLaPrimeraQueContieneElTexto()
    {
        Flota::Cliente c;
        frmAsignarLinea d;
        d.Empresa = "ZOL Zolm Bus";
        d.Chasis = "9BZM0039687";
        QVERIFY(d.Cargar());
        // The key reaches the combo, as the user types it, and the edit box the way tests send it.
        for (QWidget* destino : {static_cast<QWidget*>(d.cboLista), static_cast<QWidget*>(d.cboLista->lineEdit())}) {
            // Set again on each pass, because the first Enter replaced the text. Lower-case
            // "mendoza" must match "L020 Buenos Aires - Mendoza"; the line "L040 Córdoba -
            // Mendoza" contains it too but comes later.
            d.cboLista->setEditText("mendoza");
            QTest::keyClick(destino, Qt::Key_Return);
            QCOMPARE(d.cboLista->currentText(), QString("L020 Buenos Aires - Mendoza"));
        }
    }

    // The seat-map code is the first three characters of the fifth column,
    // as every other caller of the viewer passes it.
    void elPlanoSeAbrePorSuCodigoDeTresCaracteres()
    {
        Flota::Cliente c;
        Registro r;
        r.Elegir("1004");
        // The fourth character is a space that separates the code from the rest of the cell. The
        // viewer must receive "041" without it.
        QCOMPARE(r.Celda("Plano", "1004").left(4), QString("041 "));
        QString empresa, codigo;
        Plataforma::GanchoModal::Guionar("frmPlanoMicroConsultar2", [&](QWidget* v) {
            // Read as properties by name, so the test needs no header of the viewer.
            empresa = v->property("Empresa").toString();
            codigo = v->property("Codigo").toString();
        });
        r.w.cmdConsultar->click();
        QCOMPARE(empresa, QString("ZOL"));
        QCOMPARE(codigo, QString("041"));
    }

    void conTodasLasFilasOcultasElPlanoNoSeAbrePeroElEstadoSi()
    {
        Flota::Cliente c;
        Registro r;
        r.Elegir("1011");
        // A letter pressed on the grid goes into the quick search, whose text lblBusqueda shows.
        // "Z" is chosen to match no row, which hides them all.
        int codigo = 'Z';
        Q_EMIT r.w.Gr_MaeMic->KeyPress(&codigo);
        QCOMPARE(r.w.lblBusqueda->text(), QString("Z"));
        r.w.cmdConsultar->click();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"No hay ninguna unidad seleccionada"});
        // The refusal must come before any dialog opens, not after.
        QVERIFY(Plataforma::GanchoModal::Abiertas().isEmpty());
        QString interno;
        Plataforma::GanchoModal::Guionar("frmMicrosEstados", [&](QWidget* v) {
            interno = static_cast<frmMicrosEstados*>(v)->NroInterno;
            v->close();
        });
        r.w.B_EstMic->click();
        // Hiding rows doesn't move the active one, and the state command still works on it: the
        // dialog receives 1011.
        QCOMPARE(interno, QString("1011"));
    }

    void laCopiaLlevaTambienLasFilasOcultas()
    {
        Flota::Cliente c;
        Registro r;
        int codigo = 'Z';
        Q_EMIT r.w.Gr_MaeMic->KeyPress(&codigo);
        r.w.cmdCopiarAlPortapapeles->click();
        const QStringList lineas = QApplication::clipboard()->text().split("\r\n");
        // One line for the headings plus one for each row, hidden ones included, since MaxRows
        // still counts them. The text must not end in a line break, or the split would give one
        // element more.
        QCOMPARE(lineas.size(), r.w.Gr_MaeMic->MaxRows() + 1);
        QVERIFY(lineas.first().startsWith("Int\tChasis\t"));
        // The Alarma column is in the grid but is left out of the copy.
        QVERIFY(!lineas.first().contains("Alarma"));
    }
};

ZOLM_PRUEBA(PruebaFrmMicros)
#include "tst_FrmMicros.moc"
