// Guard shifts as an office user works them in the running program, from the
// main window's button: a template with two drivers and a week generated from
// it, seen on the board; then a shift for two drivers opened from the board,
// one registered on arrival and the other deferred, offered to the crew
// dialog while open and no longer once the closing dated both.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "../planning/Capturas.h"
#include "Pruebas.h"
#include "SesionPrograma.h"
#include "Usuario.h"
#include "crew/frmChoferesAsignar2.h"
#include "crew/guard_shifts/frmAsistenciaGuardias.h"
#include "crew/guard_shifts/frmAsistenciaGuardiasDiferidas.h"
#include "crew/guard_shifts/frmCierreGuardias.h"
#include "crew/guard_shifts/frmGenerarGuardias.h"
#include "crew/guard_shifts/frmGuardias.h"
#include "crew/guard_shifts/frmGuardiasABM.h"
#include "crew/guard_shifts/frmHoraGuardia.h"
#include "crew/guard_shifts/frmPlantillasGuardias.h"
#include "crew/guard_shifts/frmPlantillasGuardiasABM.h"
#include "crew/guard_shifts/frmSeleccionaPersonal.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "shell/frmMenuPrincipal.h"
#include "ui/CalendarioMeses.h"

// Drives the shift board and its dialogs with simulated typing and clicks, then checks the outcome
// in the grids, the messages shown and the database. Dialogs run modally, so a test queues a
// script per form name before the press that opens it. Scripts under one name are used up in queue
// order, and nested dialogs run inside the outer script's press. Pressing the main window's button
// therefore plays the whole sequence, and only afterwards do the test bodies compare what the
// scripts collected. A QVERIFY or QCOMPARE that fails inside a script leaves that script alone, so
// results go out through captured locals that start empty, zero or false.
class PruebaGuardiasDesdeElMenu : public QObject {
    Q_OBJECT

    // Drivers of Retiro that stand on no shift and no template.
    static QStringList Libres(SesionPrograma& s, int cuantos)
    {
        // The inner SELECT sorts and limits, and the outer one joins the file numbers with commas
        // for split. With fewer free drivers the list comes out shorter, which is why callers
        // compare its size before using it. Both NOT IN tests need subqueries without a null
        // Legajo, since one null would leave no driver selected.
        return s.Valor(QStringLiteral("SELECT group_concat(Legajo) FROM (SELECT p.Legajo FROM Personal p WHERE p.Empresa = 'ZOL' "
                                      "AND p.Activo = 'S' AND p.Funcion = 'Conductor' AND p.Agencia = 'RET001' "
                                      "AND p.Legajo NOT IN (SELECT Legajo FROM GuardiasPersonal) "
                                      "AND p.Legajo NOT IN (SELECT Legajo FROM Guardias_Plantillas_Personal) "
                                      "ORDER BY p.Legajo LIMIT %1)")
                           .arg(cuantos))
            .split(QLatin1Char(','));
    }

    // The next staff picker chooses this file number.
    static void Elegir(const QString& legajo)
    {
        // The file number is captured by value: this function returns long before the picker opens
        // and the script runs. One call serves one opening, so adding two drivers takes two calls.
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmSeleccionaPersonal"), [legajo](QWidget* w) {
            auto* p = qobject_cast<frmSeleccionaPersonal*>(w);
            QVERIFY(p);
            QVERIFY(Usuario::Mostrar(p));
            QVERIFY(Usuario::Escribir(p->txtLegajo, legajo));
            // Enter has to follow the typed number so that the picker looks the person up before
            // the accept button is pressed.
            QVERIFY(Usuario::Tecla(QKeySequence(Qt::Key_Return)));
            QVERIFY(Usuario::Pulsar(p->cmdAceptar));
        });
    }

    // The rows of a grid whose column holds the text.
    static QList<int> Filas(const vaSpread* g, int columna, const QString& texto)
    {
        QList<int> filas;
        // Grid rows count from 1 up to and including MaxRows, and GetText takes the column before
        // the row. The match is exact after trimming, so a longer description that merely contains
        // the text is not counted.
        for (int f = 1; f <= g->MaxRows(); ++f)
            if (g->GetText(columna, f).trimmed() == texto)
                filas << f;
        return filas;
    }

    // The entries the crew dialog would close for a departure in ten minutes.
    static QStringList OfrecidasAlAsignar(const QString& legajo)
    {
        // The dialog is built but never shown; its check is called directly, with the company set
        // first as the opener would.
        frmChoferesAsignar2 d;
        d.Empresa = QStringLiteral("ZOL");
        QVector<frmChoferesAsignar2::GuardiaAbierta> lista;
        // Ten minutes ahead of the program's clock, in the day-first text form the dialog takes:
        // at 14:55 the departure reads 15:05 of the same day, and at 23:55 it reads 00:05 of the
        // next.
        const QString salida = RelojSistema::Ahora().addSecs(600).toString(QStringLiteral("dd/MM/yyyy HH:mm"));
        d.VerificarGuardiasAbiertas({QStringLiteral("ZOL"), legajo, QString()}, QStringLiteral("1001"), salida, QString(),
                                    QString(), lista);
        QStringList ids;
        // Entries with a blank Id are left out, so an empty result means that no identified open
        // shift is offered to the driver.
        for (const auto& g : lista)
            if (!g.Id.trimmed().isEmpty())
                ids << g.Id.trimmed();
        return ids;
    }

private Q_SLOTS:
    // QtTest calls init() before each test slot, so scripts and answers left over by a test that
    // stopped halfway do not reach the next one. The helpers above are not slots and are not run
    // as tests.
    void init() { Pruebas::LimpiarGanchos(); }

    void unaSemanaDesdeUnaPlantilla()
    {
        // The scripts below are queued from the innermost dialog outwards, and nothing runs until
        // the main window's button is pressed. They capture by reference, which holds because that
        // press returns only after the dialogs have closed, while these locals are still alive.
        SesionPrograma s;
        frmMenuPrincipal* menu = s.Ingresar();
        QVERIFY(menu);
        const QStringList legajos = Libres(s, 2);
        QCOMPARE(legajos.size(), 2);
        const QDate hoy = RelojSistema::Hoy();
        const QString nombre = QStringLiteral("Semana de prueba");

        Plataforma::GanchoModal::Guionar(QStringLiteral("frmPlantillasGuardiasABM"), [&](QWidget* w) {
            auto* e = qobject_cast<frmPlantillasGuardiasABM*>(w);
            QVERIFY(e);
            QVERIFY(Usuario::Mostrar(e));
            // Operation 0 is the editor opened to add; the consulting script further down expects
            // 2. The check also shows that the two scripts queued for this form were taken in the
            // right order.
            QCOMPARE(e->TipoOperacion, 0);
            QVERIFY(Usuario::Escribir(e->txtDescripcion, nombre));
            QVERIFY(Usuario::EscribirSobre(e->txtHoraDesde, QStringLiteral("0600")));
            QVERIFY(Usuario::Tab());
            // The script never types the end: once Tab leaves the start field at 06:00, the end
            // must already read 14:00, eight hours later.
            QCOMPARE(e->txtHoraHasta->Value(), QStringLiteral("14:00"));
            for (const QString& l : legajos) {
                // The picker opens inside the press of the add button, so its script has to be
                // queued first. The editor is brought back to the front afterwards, before it gets
                // more input.
                Elegir(l);
                QVERIFY(Usuario::Pulsar(e->cmdAgregar));
                QVERIFY(Usuario::Mostrar(e));
            }
            Capturas::Guardar(e, QStringLiteral("guardias-plantilla"));
            QVERIFY(Usuario::Pulsar(e->cmdAceptar));
        });
        // Consulted from its row: its hours and both drivers in order.
        QStringList consultada;
        // Second script for the same form name, used when the list presses consult after the
        // template has been added and its week generated.
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmPlantillasGuardiasABM"), [&](QWidget* w) {
            auto* e = qobject_cast<frmPlantillasGuardiasABM*>(w);
            QVERIFY(e);
            QVERIFY(Usuario::Mostrar(e));
            QCOMPARE(e->TipoOperacion, 2);
            consultada << e->txtDescripcion->text() << e->txtHoraDesde->text() + '-' + e->txtHoraHasta->text();
            // Column 2 is compared with the file numbers below, so the rows must keep the order in
            // which the drivers were added.
            for (int f = 1; f <= e->grdEmpleados->MaxRows(); ++f)
                consultada << e->grdEmpleados->GetText(2, f).trimmed();
            QVERIFY(Usuario::Pulsar(e->cmdSalir));
        });
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmGenerarGuardias"), [&](QWidget* w) {
            auto* g = qobject_cast<frmGenerarGuardias*>(w);
            QVERIFY(g);
            QVERIFY(Usuario::Mostrar(g));
            // Both drivers must arrive from the template, as this script adds none.
            QCOMPARE(g->grdEmpleados->MaxRows(), 2);
            // The days picked in the calendar (its own tests click them).
            for (int i = 1; i <= 7; ++i)
                QVERIFY(g->ssCalendario->AgregarSeleccion(hoy.addDays(i)));
            Capturas::Guardar(g, QStringLiteral("guardias-generar"));
            // The answer is set before accepting, because the confirmation appears within that
            // press and would find no reply afterwards.
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            QVERIFY(Usuario::Pulsar(g->cmdAceptar));
        });
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmPlantillasGuardias"), [&](QWidget* w) {
            auto* p = qobject_cast<frmPlantillasGuardias*>(w);
            QVERIFY(p);
            QVERIFY(Usuario::Mostrar(p));
            QVERIFY(Usuario::Pulsar(p->cmdAgregar));
            // Searched only after the add button has returned, when the list holds the new
            // template. The row number is used again after generating, so the list must keep its
            // order in between.
            const QList<int> filas = Filas(p->griPlantillas, frmPlantillasGuardias::ColDescripcion, nombre);
            QCOMPARE(filas.size(), 1);
            QVERIFY(Usuario::ClicCelda(p->griPlantillas, frmPlantillasGuardias::ColDescripcion, filas.first()));
            QVERIFY(Usuario::Pulsar(p->cmdGenerarGuardias));
            QVERIFY(Usuario::Mostrar(p));
            // The row is clicked again so that consulting acts on this template, whatever the
            // selection became while the other dialog was open.
            QVERIFY(Usuario::ClicCelda(p->griPlantillas, frmPlantillasGuardias::ColDescripcion, filas.first()));
            QVERIFY(Usuario::Pulsar(p->cmdConsultar));
            QVERIFY(Usuario::Mostrar(p));
            QVERIFY(Usuario::Pulsar(p->cmdCancelar));
        });
        int semana = 0;
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmGuardias"), [&](QWidget* w) {
            auto* tablero = qobject_cast<frmGuardias*>(w);
            QVERIFY(tablero);
            QVERIFY(Usuario::Mostrar(tablero));
            QVERIFY(Usuario::Pulsar(tablero->cmdPlantillasGuardias));
            QVERIFY(Usuario::Mostrar(tablero));
            // Dates are typed as bare digits, day first, and Tab leaves the field so that the
            // value is taken before the search. Today to ten days ahead encloses the generated
            // days, which end at seven.
            QVERIFY(Usuario::EscribirSobre(tablero->txtFechaDesde, hoy.toString(QStringLiteral("ddMMyyyy"))));
            QVERIFY(Usuario::Tab());
            QVERIFY(Usuario::EscribirSobre(tablero->txtFechaHasta, hoy.addDays(10).toString(QStringLiteral("ddMMyyyy"))));
            QVERIFY(Usuario::Tab());
            QVERIFY(Usuario::Pulsar(tablero->cmdBuscar));
            semana = Filas(tablero->griGuardias, frmGuardias::ColDescripcion, nombre).size();
            Capturas::Guardar(tablero, QStringLiteral("guardias-tablero"));
            QVERIFY(Usuario::Pulsar(tablero->cmdCancelar));
        });
        QVERIFY(Usuario::Mostrar(menu));
        QVERIFY(Usuario::Pulsar(menu->cmdGuardias));
        // The forms are listed in opening order: board, templates, editor to add, one picker for
        // each driver, generator, editor to consult. A dialog that failed to open, or an extra
        // one, breaks the comparison.
        QCOMPARE(Plataforma::GanchoModal::Abiertas(),
                 (QStringList{"frmGuardias", "frmPlantillasGuardias", "frmPlantillasGuardiasABM", "frmSeleccionaPersonal",
                              "frmSeleccionaPersonal", "frmGenerarGuardias", "frmPlantillasGuardiasABM"}));
        const QStringList textos = Pruebas::TextosMostrados();
        // The generation's message must be the last one shown, so neither consulting the template
        // nor searching the board may raise another. Only its beginning is compared.
        QVERIFY2(textos.last().startsWith(QStringLiteral("Se generaron 7 guardias")), qPrintable(textos.join('|')));
        QCOMPARE(semana, 7);
        QCOMPARE(consultada, (QStringList{nombre, QStringLiteral("06:00-14:00")} + legajos));
        // Counts one row per driver and shift: 7 days by 2 drivers gives 14.
        QCOMPARE(s.Valor("SELECT count(*) FROM GuardiasPersonal gp JOIN Guardias g ON g.GuardiaId = gp.GuardiaId "
                         "WHERE g.Descripcion = '" + nombre + "' AND gp.Legajo IN (" + legajos.join(',') + ")"),
                 QStringLiteral("14"));
    }

    // The clerk works at his own office, without deferred attendances or
    // reimbursements; the rest of the board is his.
    void elDespachanteEnSuOficina()
    {
        SesionPrograma s;
        frmMenuPrincipal* menu = s.Ingresar(QStringLiteral("DESPACH"), QStringLiteral("DESP01"));
        QVERIFY(menu);
        QStringList habilitados, oficina;
        bool plantillasFijas = false;
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmPlantillasGuardias"), [&](QWidget* w) {
            auto* p = qobject_cast<frmPlantillasGuardias*>(w);
            QVERIFY(p);
            QVERIFY(Usuario::Mostrar(p));
            // isHidden() tells whether the control itself was hidden, whereas isVisible() would
            // also depend on its parents being on screen. The flag starts false, so the test also
            // fails if this dialog never opens.
            plantillasFijas = p->chkTodasAgencias->isHidden() && p->cboOfiTrafico->isHidden()
                              && !p->lblOfiTrafico->isHidden() && p->cmdGenerarGuardias->isEnabled();
            QVERIFY(Usuario::Pulsar(p->cmdCancelar));
        });
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmGuardias"), [&](QWidget* w) {
            auto* t = qobject_cast<frmGuardias*>(w);
            QVERIFY(t);
            QVERIFY(Usuario::Mostrar(t));
            // Ten buttons are looked at and eight are expected; deferred attendance and assigning
            // reimbursements are the two left out. Names are collected in this order, so the
            // expected list below has to follow it, and each objectName must equal the member's
            // name.
            for (QPushButton* b : {t->cmdAgregar, t->cmdModificar, t->cmdConsultar, t->cmdAnular, t->cmdPlantillasGuardias,
                                   t->cmdAsistGuardias, t->cmdAsistDiferida, t->cmdCierreGuardias, t->cmdAsignaReintegros,
                                   t->cmdConsultaReintegros})
                if (b->isEnabled())
                    habilitados << b->objectName();
            // Takes the label up to its first space, so a text starting with "RET001 " yields
            // RET001, comparable with the Agencia column. The office counts as fixed only when
            // both the combo and the all-offices box are hidden.
            oficina << t->lblOfiTrafico->text().section(' ', 0, 0) << t->cboEmpresa->currentText()
                    << (t->cboOfiTrafico->isHidden() && t->chkTodasAgencias->isHidden() ? "fija" : "elegible");
            QVERIFY(Usuario::Pulsar(t->cmdPlantillasGuardias));
            QVERIFY(Usuario::Mostrar(t));
            QVERIFY(Usuario::Pulsar(t->cmdCancelar));
        });
        QVERIFY(Usuario::Mostrar(menu));
        QVERIFY(Usuario::Pulsar(menu->cmdGuardias));
        QCOMPARE(habilitados, (QStringList{"cmdAgregar", "cmdModificar", "cmdConsultar", "cmdAnular", "cmdPlantillasGuardias",
                                           "cmdAsistGuardias", "cmdCierreGuardias", "cmdConsultaReintegros"}));
        // The expected office is read from the staff row of file number 1003 instead of being
        // written here, so moving that person in the data does not break the check.
        QCOMPARE(oficina, (QStringList{s.Valor("SELECT Agencia FROM Personal WHERE Legajo = 1003"), "ZOL Zolm Bus", "fija"}));
        QVERIFY(plantillasFijas);
    }

    // Works in two passes over the board. The first opens the shift, registers both arrivals and
    // consults it; the database and the crew dialog are checked while it is still open; the second
    // pass closes it and the same questions are asked again.
    void unaGuardiaDeDosConductores()
    {
        SesionPrograma s;
        frmMenuPrincipal* menu = s.Ingresar();
        QVERIFY(menu);
        const QStringList legajos = Libres(s, 2);
        QCOMPARE(legajos.size(), 2);
        const QString nombre = QStringLiteral("Guardia de dos");
        // An hour back may fall on the previous day: at 00:30 the shift starts at 23:30 yesterday.
        // That is why the date typed below comes from this value and not from today.
        const QDateTime inicio = RelojSistema::Ahora().addSecs(-3600);

        // Opened for two drivers, from an hour ago.
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmGuardiasABM"), [&](QWidget* w) {
            auto* e = qobject_cast<frmGuardiasABM*>(w);
            QVERIFY(e);
            QVERIFY(Usuario::Mostrar(e));
            QVERIFY(Usuario::Escribir(e->txtDescripcion, nombre));
            QVERIFY(Usuario::EscribirSobre(e->txtFechaDesde, inicio.toString(QStringLiteral("ddMMyyyy"))));
            QVERIFY(Usuario::Tab());
            QVERIFY(Usuario::EscribirSobre(e->txtHoraDesde, inicio.toString(QStringLiteral("HHmm"))));
            QVERIFY(Usuario::Tab());
            for (const QString& l : legajos) {
                // As with the template, each driver needs his picker script queued before the add
                // button is pressed.
                Elegir(l);
                QVERIFY(Usuario::Pulsar(e->cmdAgregar));
                QVERIFY(Usuario::Mostrar(e));
            }
            Capturas::Guardar(e, QStringLiteral("guardias-editor"));
            QVERIFY(Usuario::Pulsar(e->cmdAceptar));
        });
        // The first registers on arrival.
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmAsistenciaGuardias"), [&](QWidget* w) {
            auto* a = qobject_cast<frmAsistenciaGuardias*>(w);
            QVERIFY(a);
            QVERIFY(Usuario::Mostrar(a));
            QVERIFY(Usuario::Escribir(a->txtLegajo, legajos.at(0)));
            QVERIFY(Usuario::Tecla(QKeySequence(Qt::Key_Return)));
            // The driver was free before this test, so the one shift just opened is all that can
            // be listed for him.
            QCOMPARE(a->grdGuardias->MaxRows(), 1);
            Capturas::Guardar(a, QStringLiteral("guardias-asistencia"));
            // Accepting registers the arrival but leaves the dialog open, so it has to be closed
            // with cancel.
            QVERIFY(Usuario::Pulsar(a->cmdAceptar));
            QVERIFY(Usuario::Mostrar(a));
            QVERIFY(Usuario::Pulsar(a->cmdCancelar));
        });
        // The second is dated afterwards, at the shift's start.
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmAsistenciaGuardiasDiferidasHora"), [](QWidget* w) {
            auto* p = qobject_cast<frmHoraGuardia*>(w);
            QVERIFY(p);
            QVERIFY(Usuario::Mostrar(p));
            QVERIFY(Usuario::Pulsar(p->cmdAceptar));
        });
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmAsistenciaGuardiasDiferidas"), [&](QWidget* w) {
            auto* d = qobject_cast<frmAsistenciaGuardiasDiferidas*>(w);
            QVERIFY(d);
            QVERIFY(Usuario::Mostrar(d));
            // Both drivers are listed, including the one who has already registered, so the second
            // is found by file number and not by position.
            QCOMPARE(d->grdEmpleados->MaxRows(), 2);
            const QList<int> fila = Filas(d->grdEmpleados, frmAsistenciaGuardiasDiferidas::ColLegajo, legajos.at(1));
            QCOMPARE(fila.size(), 1);
            // The row is chosen before applying, so that the hour goes to the second driver and
            // the first keeps his own arrival.
            QVERIFY(Usuario::ClicCelda(d->grdEmpleados, frmAsistenciaGuardiasDiferidas::ColLegajo, fila.first()));
            QVERIFY(Usuario::Pulsar(d->cmdAplicar));
            QVERIFY(Usuario::Mostrar(d));
            Capturas::Guardar(d, QStringLiteral("guardias-diferida"));
            QVERIFY(Usuario::Pulsar(d->cmdAceptar));
        });
        // Consulted from its row after the arrivals: the period and both
        // drivers with their attendance, read-only.
        QStringList consultada;
        // Queued behind the script that adds the shift, so it is used at the board's consult
        // button; operation 2 and the hidden accept button confirm the read-only opening.
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmGuardiasABM"), [&](QWidget* w) {
            auto* e = qobject_cast<frmGuardiasABM*>(w);
            QVERIFY(e);
            QVERIFY(Usuario::Mostrar(e));
            QCOMPARE(e->TipoOperacion, 2);
            QVERIFY(e->cmdAceptar->isHidden());
            // Date and hour are joined with a space to match the dd/MM/yyyy HH:mm text compared
            // below. With one entry for each driver after these two, the list ends with four.
            consultada << e->txtDescripcion->text() << e->txtFechaDesde->text() + ' ' + e->txtHoraDesde->text();
            for (int f = 1; f <= e->grdEmpleados->MaxRows(); ++f)
                consultada << e->grdEmpleados->GetText(frmGuardiasABM::ColLegajo, f).trimmed() + ' '
                                  + e->grdEmpleados->GetText(frmGuardiasABM::ColAsistencia, f).trimmed();
            QVERIFY(Usuario::Pulsar(e->cmdSalir));
        });
        QString guardia;
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmGuardias"), [&](QWidget* w) {
            auto* tablero = qobject_cast<frmGuardias*>(w);
            QVERIFY(tablero);
            QVERIFY(Usuario::Mostrar(tablero));
            QVERIFY(Usuario::Pulsar(tablero->cmdAgregar));
            QVERIFY(Usuario::Mostrar(tablero));
            // The search runs from midnight of the start's day to the following day, so a start at
            // 23:30 is still inside it.
            QVERIFY(Usuario::EscribirSobre(tablero->txtFechaDesde, inicio.toString(QStringLiteral("ddMMyyyy"))));
            QVERIFY(Usuario::Tab());
            QVERIFY(Usuario::EscribirSobre(tablero->txtHoraDesde, QStringLiteral("0000")));
            QVERIFY(Usuario::Tab());
            QVERIFY(Usuario::EscribirSobre(tablero->txtFechaHasta, inicio.date().addDays(1).toString(QStringLiteral("ddMMyyyy"))));
            QVERIFY(Usuario::Tab());
            QVERIFY(Usuario::Pulsar(tablero->cmdBuscar));
            const QList<int> fila = Filas(tablero->griGuardias, frmGuardias::ColDescripcion, nombre);
            QCOMPARE(fila.size(), 1);
            // The shift's Id is kept for the queries after the board closes and for the second
            // pass.
            guardia = tablero->griGuardias->GetText(frmGuardias::ColId, fila.first()).trimmed();
            QVERIFY(Usuario::Pulsar(tablero->cmdAsistGuardias));
            QVERIFY(Usuario::Mostrar(tablero));
            // The shift is selected again before each action that works on a row, since another
            // dialog has been open in between.
            QVERIFY(Usuario::ClicCelda(tablero->griGuardias, frmGuardias::ColDescripcion, fila.first()));
            QVERIFY(Usuario::Pulsar(tablero->cmdAsistDiferida));
            QVERIFY(Usuario::Mostrar(tablero));
            QVERIFY(Usuario::ClicCelda(tablero->griGuardias, frmGuardias::ColDescripcion, fila.first()));
            QVERIFY(Usuario::Pulsar(tablero->cmdConsultar));
            QVERIFY(Usuario::Mostrar(tablero));
            QVERIFY(Usuario::Pulsar(tablero->cmdCancelar));
        });
        QVERIFY(Usuario::Mostrar(menu));
        QVERIFY(Usuario::Pulsar(menu->cmdGuardias));
        // If the board's script stopped early the Id is still empty, and the SQL built from it
        // below would be malformed.
        QVERIFY(!guardia.isEmpty());
        // Selects entries that have an arrival and no closing. Sorting by Orden makes the first Id
        // belong to the first driver added, which the comparisons by index rely on.
        const QString entradas = "SELECT group_concat(Id) FROM (SELECT Id FROM GuardiasPersonal WHERE GuardiaId = " + guardia
                                 + " AND Presencia IS NOT NULL AND CierreFecha IS NULL ORDER BY Orden)";
        const QStringList presentes = s.Valor(entradas).split(',');
        QCOMPARE(presentes.size(), 2);
        const QString alInicio = inicio.toString(QStringLiteral("dd/MM/yyyy HH:mm"));
        // Formatting to the minute drops the seconds, which the typed start never carried.
        QCOMPARE(s.Valor("SELECT strftime('%d/%m/%Y %H:%M', Presencia) FROM GuardiasPersonal WHERE Id = " + presentes.at(1)), alInicio);
        QCOMPARE(consultada.size(), 4);
        QCOMPARE(consultada.mid(0, 2), (QStringList{nombre, alInicio}));
        // The first driver's arrival was stamped while the dialogs ran, so its time cannot be
        // known beforehand; the text consulted is compared with what was stored.
        QCOMPARE(consultada.at(2),
                 legajos.at(0) + ' '
                     + s.Valor("SELECT strftime('%d/%m/%Y %H:%M', Presencia) FROM GuardiasPersonal WHERE Id = " + presentes.at(0)));
        QCOMPARE(consultada.at(3), legajos.at(1) + ' ' + alInicio);
        // While it is open the crew dialog offers it.
        for (int i = 0; i < 2; ++i)
            QCOMPARE(OfrecidasAlAsignar(legajos.at(i)), QStringList{presentes.at(i)});

        // The closing dates both drivers.
        for (const QString& l : legajos) {
            // Two scripts are queued under one name, one for each driver, and used in the order of
            // the list. The file number is copied because the loop has ended by the time they run.
            Plataforma::GanchoModal::Guionar(QStringLiteral("frmCierreGuardias"), [&, l](QWidget* w) {
                auto* c = qobject_cast<frmCierreGuardias*>(w);
                QVERIFY(c);
                QVERIFY(Usuario::Mostrar(c));
                QVERIFY(Usuario::Escribir(c->txtLegajo, l));
                QVERIFY(Usuario::Tecla(QKeySequence(Qt::Key_Return)));
                QCOMPARE(c->grdGuardias->MaxRows(), 1);
                // Queued inside the outer script, just before the click on the closing column that
                // opens the hour dialog, so each closing brings its own.
                Plataforma::GanchoModal::Guionar(QStringLiteral("frmCierreGuardiasHora"), [](QWidget* h) {
                    QVERIFY(Usuario::Pulsar(qobject_cast<frmHoraGuardia*>(h)->cmdAceptar));
                });
                QVERIFY(Usuario::ClicCelda(c->grdGuardias, frmCierreGuardias::ColCerrar, 1));
                QVERIFY(Usuario::Mostrar(c));
                Capturas::Guardar(c, QStringLiteral("guardias-cierre"));
                QVERIFY(Usuario::Pulsar(c->cmdAceptar));
                QVERIFY(Usuario::Mostrar(c));
                QVERIFY(Usuario::Pulsar(c->cmdCancelar));
            });
        }
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmGuardias"), [&](QWidget* w) {
            auto* tablero = qobject_cast<frmGuardias*>(w);
            // Pressed twice because each opening of the closing dialog handles one driver.
            QVERIFY(Usuario::Pulsar(tablero->cmdCierreGuardias));
            QVERIFY(Usuario::Mostrar(tablero));
            QVERIFY(Usuario::Pulsar(tablero->cmdCierreGuardias));
            QVERIFY(Usuario::Mostrar(tablero));
            QVERIFY(Usuario::Pulsar(tablero->cmdCancelar));
        });
        QVERIFY(Usuario::Mostrar(menu));
        QVERIFY(Usuario::Pulsar(menu->cmdGuardias));
        QCOMPARE(s.Valor("SELECT count(*) FROM GuardiasPersonal WHERE GuardiaId = " + guardia + " AND CierreFecha IS NULL"), QStringLiteral("0"));
        // A null arrival or closing makes the comparison null and the row is not counted, so a
        // result of 2 shows that both drivers have both dates, in the right order.
        QCOMPARE(s.Valor("SELECT count(*) FROM GuardiasPersonal WHERE GuardiaId = " + guardia + " AND CierreFecha >= Presencia"),
                 QStringLiteral("2"));
        // The same question that returned one entry for each driver earlier must now return none.
        for (const QString& l : legajos)
            QCOMPARE(OfrecidasAlAsignar(l), QStringList{});
        const QStringList textos = Pruebas::TextosMostrados();
        // Looked up anywhere among the messages shown in this test, but by their full text: the
        // second one ends without a full stop, unlike the others.
        for (const QString& t : {QStringLiteral("La asistencia se registró con éxito."),
                                 QStringLiteral("Las asistencias se registraron correctamente"),
                                 QStringLiteral("Los cierres de guardia se registraron con éxito.")})
            QVERIFY2(textos.contains(t), qPrintable(textos.join('|')));
    }
};

// The class carries Q_OBJECT in a .cpp file, so the generated .moc has to be included after its
// definition; without it the meta-object code would be missing at link time.
ZOLM_PRUEBA(PruebaGuardiasDesdeElMenu)
#include "tst_GuardiasDesdeElMenu.moc"
