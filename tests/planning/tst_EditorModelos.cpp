// The model editor's loading and fields on the demo database: a new model's
// period and calendar, an existing model's data and locks, the code check,
// and what the lookups do to other fields (legal quality, province, journey
// warning, meal types, operator id, pickers, "Se anuncia a").

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "PlanificacionDePrueba.h"
#include "platform/RelojSistema.h"
#include "platform/fpLongInteger.h"

namespace {

// The last date of the calendar: its last row's last day.
QDate UltimaFecha(const frmModelosABM4& e)
{
    // Reads the seven date cells of the last row from right to left, so the first text that parses
    // as dd/MM/yyyy is the latest date. Cells that hold no date are stepped over.
    vaSpread* g = e.Calendario.grdCalendario;
    for (int col = 14; col >= 8; --col) {
        const QDate d = QDate::fromString(g->GetText(col, g->MaxRows()), "dd/MM/yyyy");
        if (d.isValid())
            return d;
    }
    // With no date in the row the result is an invalid QDate, which equals no valid one, so the
    // caller's comparison fails instead of passing by accident.
    return {};
}

} // namespace

// A slot ending in _data fills the table for the slot of the same name, which Qt Test runs once
// for each row. Where a test uses a PlanificacionDePrueba it is declared before the editor, so the
// editor is destroyed first, while the fixture is still there. A failed QVERIFY or QCOMPARE
// returns from the test at once, so the checks of preconditions come before the steps that rely on
// them.
class PruebaEditorModelos : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Six calendar months ahead; a day the month lacks becomes its last.
    void unModeloNuevoValeDeHoyASeisMeses_data()
    {
        QTest::addColumn<QDate>("hoy");
        QTest::addColumn<QDate>("hasta");
        QTest::newRow("15 de marzo") << QDate(2026, 3, 15) << QDate(2026, 9, 15);
        // Six months after 31 August would be 31 February. 2027 is no leap year, so the end falls
        // back to the 28th.
        QTest::newRow("31 de agosto") << QDate(2026, 8, 31) << QDate(2027, 2, 28);
        // The same start one year later ends in 2028, a leap year, so the last day of February is
        // the 29th.
        QTest::newRow("31 de agosto antes de un bisiesto") << QDate(2027, 8, 31) << QDate(2028, 2, 29);
        // June has 30 days, so 31 December gives 30 June, and the year changes on the way.
        QTest::newRow("31 de diciembre") << QDate(2026, 12, 31) << QDate(2027, 6, 30);
    }
    void unModeloNuevoValeDeHoyASeisMeses()
    {
        QFETCH(QDate, hoy);
        QFETCH(QDate, hasta);
        PlanificacionDePrueba p;
        // The clock is set before the editor opens, because the dates compared below are the ones
        // the editor has on opening and nothing in the test reloads them.
        RelojSistema::AjustarA(QDateTime(hoy, QTime(10, 0)));
        auto e = AbrirEditor(p, "ZOL");
        QCOMPARE(e->Calendario.txtDesde->Fecha(), hoy);
        QCOMPARE(e->Calendario.txtHasta->Fecha(), hasta);
        // Today is also the lowest start the field takes, so a new model cannot start in the past.
        QCOMPARE(e->Calendario.txtDesde->Minimo(), hoy);
        QCOMPARE(e->Cal->FechaInicio, hoy);
        // The calendar runs to the end of next year wherever the period ends: for 15 March 2026
        // its last date is 31 December 2027, though the model ends that September.
        QCOMPARE(UltimaFecha(*e), QDate(hoy.year() + 1, 12, 31));
        QCOMPARE(e->cmbTipoTarifa->currentText(), QString("GEN General"));
        QCOMPARE(e->txtPuntosAPF->text(), QString("0"));
        // isHidden gives the button's own state, while isVisible would also depend on its window
        // being shown.
        QVERIFY(!e->cmdAlta->isHidden());
        QVERIFY(e->cmdModificar->isHidden());
        QVERIFY(e->cmdHistorial->isHidden());
        QVERIFY(e->txtCodigo->isEnabled());
        QVERIFY(!e->Calendario.optVer[1]->isEnabled());
        // None of these buttons is available before the model has been saved. The loop passes the
        // button's object name as the failure message, since the line alone would not tell which
        // one was enabled.
        for (QPushButton* b : {e->cmdButacasFijas, e->cmdTopeReservas, e->cmdInhabilitarParadas, e->cmdAgenciasTrafico,
                               e->cmdPersonalPreasignado, e->cmdAsignarVuelta, e->cmdPreVincular, e->CmdTiposViandas})
            QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
        QCOMPARE(e->windowTitle(), QString("ABM de Modelos(nuevo)"));
        QCOMPARE(e->cmbClasesServicios->currentText(), QString("SEM Semicama"));
        QCOMPARE(e->cmbServicioTipo->count(), 4);
        QCOMPARE(e->cmbCatering->itemText(2), QString("3 - Almuerzo/Cena"));
        // Opening a new model raises no message. This comes last, so it also covers anything shown
        // while the fields above were filled.
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
    }

    void elNumeroDeSalidaSeVeSiLaEmpresaNumera_data()
    {
        QTest::addColumn<QString>("empresa");
        QTest::addColumn<bool>("visible");
        // The two companies differ in whether they number their departures, and the same three
        // checks run for both.
        QTest::newRow("numera") << "ZOL" << true;
        QTest::newRow("no numera") << "RPA" << false;
    }
    void elNumeroDeSalidaSeVeSiLaEmpresaNumera()
    {
        QFETCH(QString, empresa);
        QFETCH(bool, visible);
        PlanificacionDePrueba p;
        auto e = AbrirEditor(p, empresa);
        // The field, its label and the flag must agree: a visible field with the flag off, or the
        // reverse, fails for either company.
        QCOMPARE(!e->fpNumeroSalida->isHidden(), visible);
        QCOMPARE(!e->lblNroSalidaAuto->isHidden(), visible);
        QCOMPARE(e->UsaNroOrdenAutomatico, visible);
        // The departure order has a text in both cases, so it does not depend on automatic
        // numbering.
        QVERIFY(!e->txtOrdenSalida->text().isEmpty());
    }

    void unModeloGuardadoAbreConSusDatos()
    {
        PlanificacionDePrueba p;
        auto e = AbrirEditor(p, "ZOL", "1002");
        // Checked first, because a load that misses its rows reports it in a message, as
        // unModeloInexistenteLoDice shows, and the field comparisons below would then mislead.
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
        QCOMPARE(e->windowTitle(), QString("Modificación de Modelo"));
        QCOMPARE(e->txtEmpresa->text(), QString("ZOL"));
        QCOMPARE(e->txtCodigo->text(), QString("1002"));
        // The code identifies the saved row, so it is shown but cannot be edited.
        QVERIFY(!e->txtCodigo->isEnabled());
        QCOMPARE(e->fpHora->Value(), QString("08:00"));
        QVERIFY(!e->fpHora->isEnabled());   // it has services
        QCOMPARE(e->cmbRecorrido->currentText(), QString("102 Córdoba - Retiro por Rosario"));
        QCOMPARE(e->cmbPlanoMicro->currentText(), QString("02 Piso simple 44 semicama"));
        QCOMPARE(e->cmbCalidad->currentText(), QString("SC Semicama"));
        QCOMPARE(e->cmbCalidadLegal->currentText(), QString("SC Semicama"));
        QCOMPARE(e->cmbServicioTipo->currentText(), QString("N Nacional"));
        QCOMPARE(e->cmbTipoTarifa->currentText(), QString("GEN General"));
        QCOMPARE(e->cmbCatering->currentText(), QString("2 - Refrigerio"));
        QCOMPARE(e->cmbLineas->currentText(), QString("L010 Buenos Aires - Córdoba"));
        // One mark for each day of the week: seven "1" mean the model runs daily.
        QCOMPARE(e->Cal->MascaraDias(), QString("1111111"));
        // The editor keeps the journey and the seat map as they were loaded. They must equal the
        // combos' full texts, code and name, not the code alone.
        QCOMPARE(e->RecorridoOriginal, e->cmbRecorrido->currentText());
        QCOMPARE(e->PlanoOriginal, e->cmbPlanoMicro->currentText());
        QCOMPARE(e->CalidadDistribucionOriginal, QString());
        // The journey grid, with its stops' names.
        QCOMPARE(e->grdRecorrido->GetText(2, 0), QString("Parada"));
        // The first stop leaves at 08:00, the same hour as fpHora above: the grid's times start
        // from the model's own departure.
        QCOMPARE(Celda(e->grdRecorrido, "Sale", 1), QString("08:00"));
        // The return of 1001: the journey stays as the pair has it.
        QCOMPARE(e->fpVueltaCodigo->text(), QString("1001"));
        QVERIFY(!e->chkIda->isChecked());
        QVERIFY(!e->cmbRecorrido->isEnabled());
        QVERIFY(!e->cmdModificar->isHidden());
        QVERIFY(e->cmdAlta->isHidden());
        QVERIFY(e->cmdMostrarAyuda->isHidden());
        QVERIFY(!e->cmdHistorial->isHidden());
        // The discounts the model grants are ticked.
        QCOMPARE(e->grdDescuentos->GetText(4, 0), QString("Sel"));
        QCOMPARE(Celda(e->grdDescuentos, "Sel", 3), QString("1"));   // JUB
        // Column 4 is the tick and can be changed, while column 2 of the same row is locked.
        QVERIFY(!e->grdDescuentos->Efectivo(4, 1).bloqueada);
        QVERIFY(e->grdDescuentos->Efectivo(2, 1).bloqueada);
    }

    // Escape is the editor's cancel, as its close box is: with a field
    // changed or a day of the calendar unticked, and the focus in a field,
    // a combo or the journey grid, each asks once before the change is
    // lost. "No" keeps the editor as it was, the change and the focus with
    // it; "Sí" hides it as cancelled and stores nothing.
    void escapeYLaCajaDeCierrePreguntanAntesDePerderElCambio_data()
    {
        QTest::addColumn<QString>("cambio");
        QTest::addColumn<QString>("foco");
        QTest::addColumn<bool>("escape");
        // Three places for the focus, each left by Escape and by the close box, make six rows. The
        // two calendar rows after the loop bring the total to eight.
        for (const char* foco : {"txtOrdenSalida", "cmbPlanoMicro", "grdRecorrido"}) {
            QTest::addRow("Escape en %s", foco) << "txtOrdenSalida" << foco << true;
            QTest::addRow("caja de cierre en %s", foco) << "txtOrdenSalida" << foco << false;
        }
        QTest::addRow("Escape tras destildar un día") << "grdCalendario" << "grdCalendario" << true;
        QTest::addRow("caja de cierre tras destildar un día") << "grdCalendario" << "grdCalendario" << false;
    }
    void escapeYLaCajaDeCierrePreguntanAntesDePerderElCambio()
    {
        QFETCH(QString, cambio);
        QFETCH(QString, foco);
        QFETCH(bool, escape);
        PlanificacionDePrueba p;
        // The stored values are read through SQL before the editor opens and again at the end, so
        // the comparison does not rely on what the editor shows.
        const QString fila = QStringLiteral("SELECT OrdenSalida || '|' || PuntosAPF FROM Modelos WHERE Empresa = 'ZOL' AND Modelo = '1002'");
        const QString dias = QStringLiteral("SELECT group_concat(Anio || Mes01 || Mes02 || Mes03 || Mes04 || Mes05 || Mes06 || Mes07 "
                                            "|| Mes08 || Mes09 || Mes10 || Mes11 || Mes12, ',') FROM ModelosPeriodos "
                                            "WHERE Empresa = 'ZOL' AND Modelo = '1002'");
        const QString antes = p.Valor(fila), diasAntes = p.Valor(dias);
        auto e = AbrirEditor(p, "ZOL", "1002");
        // The window has to be on screen, since the steps below work with real focus, clicks and
        // keys.
        QVERIFY(Usuario::Mostrar(e.get()));
        vaSpread* g = e->Calendario.grdCalendario;
        // A null point, (0, 0), stands for "no day found". Rows and columns are counted from 1
        // here, so no cell can be mistaken for it.
        QPoint dia;
        if (cambio == QLatin1String("grdCalendario")) {
            // Both loop conditions test the point, so the search ends at the first marked day.
            // Columns 1 to 7 are asked for their state; UltimaFecha reads the dates from columns 8
            // to 14 of the same grid.
            for (int f = 1; f <= g->MaxRows() && dia.isNull(); ++f)
                for (int c = 1; c <= 7 && dia.isNull(); ++c)
                    if (e->Cal->Estado(c, f) == CalendarioModelo::EstadoDia::Marcado)
                        dia = QPoint(c, f);
            QVERIFY2(!dia.isNull(), "the model runs on no day");
            // The calendar is on the tab with index 1, which must be in front before its cell can
            // be double-clicked.
            QVERIFY(Pestana(e->tabModelos, 1));
            QVERIFY(Usuario::DobleClicCelda(g, dia.x(), dia.y()));
            QCOMPARE(e->Cal->Estado(dia.x(), dia.y()), CalendarioModelo::EstadoDia::Libre);
        } else {
            QVERIFY(Usuario::EscribirSobre(e->txtOrdenSalida, QStringLiteral("Dársena 9")));
        }
        // Only the journey grid and the combo need a click. In the other rows the change just made
        // has already left the focus in the right widget.
        if (foco == QLatin1String("grdRecorrido"))
            QVERIFY(Usuario::ClicCelda(e->grdRecorrido, 2, 1));
        else if (foco == QLatin1String("cmbPlanoMicro"))
            QVERIFY(Usuario::Clic(e->cmbPlanoMicro->lineEdit()));
        // The focus can sit in a child, such as the line edit inside a combo, so an ancestor of
        // the focused widget is accepted too.
        QWidget* donde = e->findChild<QWidget*>(foco);
        QVERIFY(donde && Usuario::Foco() && (Usuario::Foco() == donde || donde->isAncestorOf(Usuario::Foco())));
        // The exact widget is kept, not just its container, because "No" must give the focus back
        // to that same one.
        QWidget* const enfocado = Usuario::Foco();
        const auto salir = [&] { return escape ? Usuario::Tecla(QKeySequence(Qt::Key_Escape)) : Usuario::CajaDeCierre(e.get()); };
        const QStringList pregunta{Pruebas::kPerderCambios};
        // Discards what was shown so far, so the comparisons below see the question of this exit
        // and nothing else.
        Pruebas::TomarTextosMostrados();
        // The reply is given before the exit is tried, since the question is asked and answered
        // inside that call.
        Plataforma::GanchoMensajes::Responder(vb::vbNo);
        QVERIFY(salir());
        QCOMPARE(Pruebas::TomarTextosMostrados(), pregunta);
        QVERIFY(e->isVisible());
        QCOMPARE(Usuario::Foco(), enfocado);
        if (cambio == QLatin1String("grdCalendario"))
            QCOMPARE(e->Cal->Estado(dia.x(), dia.y()), CalendarioModelo::EstadoDia::Libre);
        else
            QCOMPARE(e->txtOrdenSalida->text(), QStringLiteral("Dársena 9"));
        // The second attempt must ask again: an earlier "No" neither drops the change nor counts
        // as consent to lose it.
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(salir());
        QCOMPARE(Pruebas::TomarTextosMostrados(), pregunta);
        // Waits for the window to hide, as that may come only after pending events have run.
        QTRY_VERIFY(e->isHidden());
        QVERIFY(!e->Exito);
        QCOMPARE(p.Valor(fila), antes);
        QCOMPARE(p.Valor(dias), diasAntes);
    }

    void laIdaDeUnParTieneLaCasillaMarcada()
    {
        PlanificacionDePrueba p;
        auto e = AbrirEditor(p, "ZOL", "1001");
        QVERIFY(e->chkIda->isChecked());
        QCOMPARE(e->fpVueltaCodigo->text(), QString("1002"));
        QVERIFY(!e->fpVueltaHora->isHidden());
        QCOMPARE(e->fpVueltaHora->Value(), QString("08:00"));
        QCOMPARE(e->fpCodigoCNRT->text(), p.Valor("SELECT CodigoCNRT FROM Modelos WHERE Modelo = '1001'"));
    }

    void losTiposDeViandaPidenRecorridoYCalidad_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("habilitado");
        // An empty statement leaves model 4003 as the demo has it. The other rows blank one column
        // each, so each requirement is shown to lock the button alone.
        QTest::newRow("con recorrido y calidad") << "" << true;
        QTest::newRow("sin recorrido") << "UPDATE Modelos SET Recorrido = NULL WHERE Modelo = '4003'" << false;
        QTest::newRow("sin calidad ni calidades del plano") << "UPDATE Modelos SET Calidad = NULL WHERE Modelo = '4003'" << false;
    }
    void losTiposDeViandaPidenRecorridoYCalidad()
    {
        QFETCH(QString, sql);
        QFETCH(bool, habilitado);
        PlanificacionDePrueba p;
        // The row is changed before the editor opens, because the button's state is the one found
        // right after loading.
        if (!sql.isEmpty())
            p.Sql(sql);
        auto e = AbrirEditor(p, "ZOL", "4003");
        QCOMPARE(e->CmdTiposViandas->isEnabled(), habilitado);
    }

    void unModeloInexistenteLoDice()
    {
        PlanificacionDePrueba p;
        auto e = AbrirEditor(p, "ZOL", "QQQQ");
        // The calendar's loader still runs, and misses its rows too.
        QCOMPARE(Pruebas::TextosMostrados(),
                 (QStringList{"No existen datos del modelo", "No se encontro la distribución de días de este modelo"}));
        // The code that was not found is cleared as well, so the editor does not stand on a model
        // that does not exist.
        QVERIFY(e->txtCodigo->text().isEmpty());
    }

    void unCodigoQueYaExisteSeVacia()
    {
        PlanificacionDePrueba p;
        auto e = AbrirEditor(p, "ZOL");
        Activar(e.get());
        e->txtCodigo->setText("1001");
        // setText alone does not raise the message. The code is checked on leaving the field, so
        // the focus has to move to another one.
        Salir(e->txtCodigo, e->fpHora);
        const auto cajas = Plataforma::GanchoMensajes::Mostrados();
        // The count is compared first: if no box was shown the test ends here, before cajas[0] is
        // read.
        QCOMPARE(cajas.size(), 1);
        QCOMPARE(cajas[0].texto, QString("Ya Existe el Codigo 1001"));
        QCOMPARE(cajas[0].titulo, QString("Atención"));
        QCOMPARE(cajas[0].icono, int(vb::vbCritical));
        QVERIFY(e->txtCodigo->text().isEmpty());
        // The focus was sent to fpHora but is back in the code, so the planner can type another at
        // once.
        QCOMPARE(e->focusWidget(), e->txtCodigo);
        // A code of another company, or none, passes.
        Pruebas::LimpiarGanchos();
        e->txtCodigo->setText("6001");
        Salir(e->txtCodigo, e->fpHora);
        e->txtCodigo->clear();
        Salir(e->txtCodigo, e->fpHora);
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
        QCOMPARE(e->txtCodigo->text(), QString());
    }

    void laCalidadProponeSuCalidadLegalSoloEnUnModeloNuevo_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("legal");
        QTest::newRow("nuevo") << "" << "CA Cama";
        QTest::newRow("guardado") << "1002" << "SC Semicama";
    }
    void laCalidadProponeSuCalidadLegalSoloEnUnModeloNuevo()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, legal);
        PlanificacionDePrueba p;
        auto e = AbrirEditor(p, "ZOL", codigo);
        // The saved model starts from "SC" and the new one from nothing, so "CA" proposed in the
        // wrong case would show as a changed text.
        e->cmbCalidadLegal->setEditText(codigo.isEmpty() ? "" : "SC");
        // A lower-case code is enough: "ca" is completed to "CA Cama".
        e->cmbCalidad->setEditText("ca");
        QCOMPARE(e->cmbCalidad->currentText(), QString("CA Cama"));
        QCOMPARE(e->cmbCalidadLegal->currentText(), legal);
    }

    void laProvinciaSoloParaLosProvinciales()
    {
        PlanificacionDePrueba p;
        auto e = AbrirEditor(p, "ZOL");
        e->cmbServicioTipo->setEditText("P");
        QVERIFY(e->cmbProvincia->isEnabled());
        QVERIFY(e->cmdSeleccionarProvincia->isEnabled());
        e->cmbProvincia->setEditText("CBA");
        QCOMPARE(e->cmbProvincia->currentText(), QString("CBA Córdoba"));
        // Each of the three other service types disables the province and also empties it, so a
        // value chosen for "P" cannot linger.
        for (const char* tipo : {"N", "I", "M"}) {
            e->cmbServicioTipo->setEditText(tipo);
            QVERIFY(!e->cmbProvincia->isEnabled());
            QVERIFY(e->cmbProvincia->currentText().isEmpty());
            // Puts a province back while the combo is disabled, so the next round has something to
            // clear. After the last round it stays, and the return to "P" below must enable the
            // combo without erasing it.
            e->cmbProvincia->setEditText("CBA");
        }
        e->cmbServicioTipo->setEditText("P");
        QVERIFY(e->cmbProvincia->isEnabled());
        QCOMPARE(e->cmbProvincia->currentText(), QString("CBA Córdoba"));
    }

    void cambiarElRecorridoDeUnModeloGuardadoAvisa_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<bool>("aviso");
        QTest::newRow("guardado") << "4007" << true;
        QTest::newRow("nuevo") << "" << false;
    }
    void cambiarElRecorridoDeUnModeloGuardadoAvisa()
    {
        QFETCH(QString, codigo);
        QFETCH(bool, aviso);
        PlanificacionDePrueba p;
        auto e = AbrirEditor(p, "ZOL", codigo);
        // The hour is fixed before the journey is chosen, so the times in the grid can be
        // foretold: 06:00 plus one hour and ten minutes gives 07:10 at the second stop.
        e->fpHora->SetValue("06:00");
        QVERIFY(e->cmbRecorrido->isEnabled());
        e->cmbRecorrido->setCurrentIndex(e->cmbRecorrido->findText("103 Retiro - Mendoza por Junín"));
        QCOMPARE(Celda(e->grdRecorrido, "Parada", 2), QString("Terminal Luján"));
        QCOMPARE(Celda(e->grdRecorrido, "Llega", 2), QString("07:10"));
        QCOMPARE(Pruebas::TextosMostrados(),
                 aviso ? QStringList{"La modificacion del camino liberará las paradas inhabilitadas"} : QStringList());
        QCOMPARE(e->cmdInhabilitarParadas->isEnabled(), false);
    }

    void losTiposDeViandaSeTrabanAlCambiarPlanoRecorridoOCalidad()
    {
        PlanificacionDePrueba p;
        auto e = AbrirEditor(p, "ZOL", "4003");
        Activar(e.get());
        QVERIFY(e->CmdTiposViandas->isEnabled());
        const QString plano = e->cmbPlanoMicro->currentText();
        e->cmbPlanoMicro->setEditText("41");
        Salir(e->cmbPlanoMicro, e->txtOrdenSalida);
        QVERIFY(!e->CmdTiposViandas->isEnabled());
        // The first two characters of the combo's text are its code, as "02" in "02 Piso simple 44
        // semicama". Going back to the loaded seat map enables the button again, so the lock
        // follows the comparison with the loaded value and is not permanent.
        e->cmbPlanoMicro->setEditText(plano.left(2));
        Salir(e->cmbPlanoMicro, e->txtOrdenSalida);
        QCOMPARE(e->cmbPlanoMicro->currentText(), plano);
        QVERIFY(e->CmdTiposViandas->isEnabled());
        e->cmbCalidad->setEditText("CA");
        Salir(e->cmbCalidad, e->txtOrdenSalida);
        QVERIFY(!e->CmdTiposViandas->isEnabled());
    }

    void elIdDeOperadorSoloTomaDigitosYSeCompleta()
    {
        PlanificacionDePrueba p;
        auto e = AbrirEditor(p, "ZOL");
        Activar(e.get());
        e->txtIdOperador->setFocus();
        // The letter and the hyphen are dropped as they are typed, leaving 123. Backspace still
        // has to work, which the next step shows with 12.
        QTest::keyClicks(e->txtIdOperador, "1a2-3");
        QCOMPARE(e->txtIdOperador->text(), QString("123"));
        QTest::keyClick(e->txtIdOperador, Qt::Key_Backspace);
        QCOMPARE(e->txtIdOperador->text(), QString("12"));
        Salir(e->txtIdOperador, e->txtOrdenSalida);
        // Leaving the field pads the number with zeros to five digits, so 12 becomes 00012. An
        // empty field stays empty and does not turn into 00000, as the last lines check.
        QCOMPARE(e->txtIdOperador->text(), QString("00012"));
        e->txtIdOperador->clear();
        Salir(e->txtIdOperador, e->txtOrdenSalida);
        QCOMPARE(e->txtIdOperador->text(), QString());
    }

    void unCodigoQueNoEsDeLaListaSeBorraAlSalir()
    {
        PlanificacionDePrueba p;
        auto e = AbrirEditor(p, "ZOL");
        Activar(e.get());
        e->cmbRecorrido->setEditText("101");
        e->cmbRecorrido->setCurrentIndex(0);
        // The journey must have rows at this point, or the empty grid expected after the loop
        // would prove nothing.
        QVERIFY(e->grdRecorrido->MaxRows() > 0);
        // Each combo is given a text that none of its items has, and loses it on being left. For
        // the journey that must also empty the stop grid.
        for (CuadroCombo* c : {e->cmbCalidad, e->cmbLineas, e->cmbRecorrido, e->cmbCatering}) {
            c->setEditText("ÑQ");
            Salir(c, e->txtOrdenSalida);
            QVERIFY2(c->currentText().isEmpty(), qPrintable(c->objectName()));
        }
        QCOMPARE(e->grdRecorrido->MaxRows(), 0);
        // Enter validates the code typed and the focus stays.
        e->cmbLineas->setFocus();
        QTest::keyClicks(e->cmbLineas->lineEdit(), "l020");
        QTest::keyClick(e->cmbLineas->lineEdit(), Qt::Key_Return);
        QCOMPARE(e->cmbLineas->currentText(), QString("L020 Buenos Aires - Mendoza"));
        QCOMPARE(e->focusWidget(), e->cmbLineas);
    }

    // A cancelled picker leaves its combo as the user had it.
    void cancelarUnSelectorDejaSuCombo()
    {
        PlanificacionDePrueba p;
        auto e = AbrirEditor(p, "ZOL", "1002");
        const QString linea = e->cmbLineas->currentText();
        // Guards the premise: with an empty line, a picker that wrongly cleared the combo would go
        // unnoticed.
        QVERIFY2(!linea.trimmed().isEmpty(), "the demo's model ZOL 1002 has no line");
        QString titulo;
        // The script is registered before the click, because a modal dialog returns only when
        // closed and has to be driven from inside. The captured variables outlive it, as the click
        // happens within this function.
        Plataforma::GanchoModal::Guionar("frmComboSeleccionarDeGrilla", [&](QWidget* d) {
            titulo = d->findChild<vaSpread*>("grdGrillaASeleccionar")->GetText(1, 0);
            d->findChild<QPushButton*>("cmdCancelarGrafico")->click();
        });
        e->cmdSeleccionarLineas->click();
        // Also proves that the script ran, since the title would otherwise still be empty.
        QCOMPARE(titulo, QString("Lineas"));
        QCOMPARE(e->cmbLineas->currentText(), linea);
    }

    void elDobleClickEnUnaParadaLaAnuncia()
    {
        PlanificacionDePrueba p;
        auto e = AbrirEditor(p, "ZOL", "1002");
        e->txtComentario->setPlainText("Retiro");
        // Row 0 is the header, so a double click there must leave the text alone, while one on row
        // 3 replaces it with that stop's name.
        Q_EMIT e->grdRecorrido->DblClick(2, 0);
        QCOMPARE(e->txtComentario->toPlainText(), QString("Retiro"));
        Q_EMIT e->grdRecorrido->DblClick(2, 3);
        QCOMPARE(e->txtComentario->toPlainText(), Celda(e->grdRecorrido, "Parada", 3));
        // A line break or a quote typed goes; the text stays one line.
        e->txtComentario->setPlainText("San Luis\r\ny O'Higgins~");
        // The break, the quote and the tilde are removed with nothing put in their place, which is
        // why "San Luis" and "y" end up joined.
        QCOMPARE(e->txtComentario->toPlainText(), QString("San Luisy OHiggins"));
        // The two buttons take turns: pressing the first hides it, shows the second and wraps the
        // text, and pressing the second undoes all three.
        e->cmdVerSeAnunciaA[0]->click();
        QVERIFY(e->cmdVerSeAnunciaA[0]->isHidden());
        QVERIFY(!e->cmdVerSeAnunciaA[1]->isHidden());
        QCOMPARE(e->txtComentario->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        e->cmdVerSeAnunciaA[1]->click();
        QVERIFY(!e->cmdVerSeAnunciaA[0]->isHidden());
        QCOMPARE(e->txtComentario->lineWrapMode(), QPlainTextEdit::NoWrap);
    }

    void laVueltaEnBlancoNoEmparejaYElTituloVacioDejaElDeDiseno_data()
    {
        QTest::addColumn<QString>("vuelta");
        QTest::addColumn<bool>("pareado");
        // Four blanks must count as no code at all, just like the empty text in the next row.
        QTest::newRow("en blanco") << "    " << false;
        QTest::newRow("vacía") << "" << false;
        QTest::newRow("un código") << "1001" << true;
    }
    void laVueltaEnBlancoNoEmparejaYElTituloVacioDejaElDeDiseno()
    {
        QFETCH(QString, vuelta);
        QFETCH(bool, pareado);
        // The editor is built directly, without the demo database: Fijar and Leer are used by
        // property name and nothing is loaded.
        frmModelosABM4 e;
        e.Fijar("VueltaCodigo", vuelta);
        QCOMPARE(e.Leer("IdaVuelta").toBool(), pareado);
        QCOMPARE(e.windowTitle(), QString("ABM de Modelos(nuevo)"));
        // The meal-type dialog writes the count into the box.
        e.Fijar("txtCantViandas", QString("3"));
        QCOMPARE(e.txtCantViandas->text(), QString("3"));
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is declared in a .cpp, so its
// generated code must be compiled after the class in this same unit.
ZOLM_PRUEBA(PruebaEditorModelos)
#include "tst_EditorModelos.moc"
