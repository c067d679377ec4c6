// The board's filters as a dispatcher uses them: the state switches, the
// service code, company and office with their "all" boxes and lost-focus
// checks, and the geographic combos with their pickers.
#include "Pruebas.h"

#include <QGroupBox>
#include <QLineEdit>
#include <functional>

#include "TableroDePrueba.h"
#include "ui/frmComboSeleccionarDeGrilla.h"


namespace {

QList<bool> InterruptoresFiltros(const frmServiciosEnVenta& t)
{
    return {t.chkTodos->isChecked(), t.chkActivos->isChecked(), t.chkInactivos->isChecked(),
            t.chkRefuerzos->isChecked(), t.chkVaciosDeLinea->isChecked(), t.chkFueraLinea->isChecked()};
}

// Focus into a control and out of it to another.
void PasarFocoFiltros(QWidget* desde, QWidget* hacia)
{
    // The first control must really hold the focus, or moving to the second would give it no focus
    // loss to react to.
    desde->setFocus();
    hacia->setFocus();
}

// The picker answers with its first item, or is cancelled; it tells its title.
void GuionarSelectorFiltros(bool aceptar, QString* titulo)
{
    // The script runs later, when the picker opens, so it captures by copy. Only the pointer is
    // copied: the caller's QString must still be alive by then.
    Plataforma::GanchoModal::Guionar("frmComboSeleccionarDeGrilla", [=](QWidget* w) {
        auto* d = static_cast<frmComboSeleccionarDeGrilla*>(w);
        *titulo = d->TituloGrilla;
        (aceptar ? d->cmdAceptarGrafico : d->cmdCancelarGrafico)->click();
    });
}

} // namespace

// A Q_OBJECT class defined in a .cpp needs its .moc included in the same file, after the full
// definition.
class PruebaTableroFiltros : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before each data row, so answers and windows recorded by one row don't
    // count in the next, such as the two pickers expected after Ctrl+S.
    void init() { Pruebas::LimpiarGanchos(); }

    // Each row carries two steps run on the same new board: "hacer" acts as the user, "comprobar"
    // looks at what is left. Checks that hold only halfway, such as a mark that leaving the
    // control removes, have to sit inside "hacer".
    void casosDeLosFiltros_data()
    {
        QTest::addColumn<PasoTablero>("hacer");
        QTest::addColumn<PasoTablero>("comprobar");
        using T = frmServiciosEnVenta;
        QTest::newRow("activos con todos y un codigo") << PasoTablero([](T& t) {
            // With its signals blocked the code gets in without the reaction that unchecks the
            // switches, so code and switch can coexist. Checking Activos then has to empty the
            // code itself.
            const QSignalBlocker b(t.TE_Sercod);
            t.TE_Sercod->setText("1001");
            t.chkActivos->setChecked(true);
        }) << PasoTablero([](T& t) {
            QCOMPARE(InterruptoresFiltros(t), (QList<bool>{false, true, false, false, false, false}));
            QVERIFY(t.TE_Sercod->text().isEmpty());
        });
        QTest::newRow("un codigo deja refuerzos y los filtros que no son provincias") << PasoTablero([](T& t) {
            // Switch and filters go in before the code, because it is the code's change that
            // clears. Refuerzos, the stop and the pool survive it; the two regions don't.
            t.chkRefuerzos->setChecked(true);
            t.cboRegionOrigen->setEditText("BUE Buenos Aires");
            t.cboRegionDestino->setEditText("CBA Córdoba");
            t.cmbParadaPasaPor->setEditText("137 Terminal Rosario");
            t.cmbPool->setEditText("PCUY Pool Cuyo");
            t.TE_Sercod->setText("1001");
        }) << PasoTablero([](T& t) {
            QCOMPARE(InterruptoresFiltros(t), (QList<bool>{false, false, false, true, false, false}));
            QVERIFY(t.cboRegionOrigen->currentText().isEmpty() && t.cboRegionDestino->currentText().isEmpty());
            QCOMPARE(t.cmbParadaPasaPor->currentText(), QString("137 Terminal Rosario"));
            QCOMPARE(t.cmbPool->currentText(), QString("PCUY Pool Cuyo"));
        });
        // No blocker here, so the text change is signalled and the switches react to it.
        QTest::newRow("un codigo desmarca todos") << PasoTablero([](T& t) { t.TE_Sercod->setText("2001"); })
                                                  << PasoTablero([](T& t) {
            QCOMPARE(InterruptoresFiltros(t), (QList<bool>{false, false, false, false, false, false}));
        });
        QTest::newRow("desmarcar el unico deja ninguno") << PasoTablero([](T& t) {
            t.chkVaciosDeLinea->setChecked(true);
            t.chkVaciosDeLinea->setChecked(false);
        }) << PasoTablero([](T& t) { QCOMPARE(InterruptoresFiltros(t), (QList<bool>(6, false))); });
        QTest::newRow("sin empresa la linea escrita marca y al salir se borra") << PasoTablero([](T& t) {
            // With all companies chosen the line list is empty, so "L010" can match nothing.
            t.chkTodasEmpresas->setChecked(true);
            t.cmbLineas->setFocus();
            t.cmbLineas->setEditText("L010");
            // Checked before the focus moves: the typed line marks the filter at once, and leaving
            // the combo erases both text and mark.
            QVERIFY(t.FiltroGeograficoMarcado());
            t.cmbPool->setFocus();
        }) << PasoTablero([](T& t) {
            QCOMPARE(t.cmbLineas->count(), 0);
            QVERIFY(t.cmbLineas->currentText().isEmpty());
            QVERIFY(!t.FiltroGeograficoMarcado());
        });
        // Unlike the line, a typed group doesn't mark the filter until the focus leaves; only then
        // is "sur" completed to "SUR Corredor sur" and the mark set.
        QTest::newRow("el grupo escrito espera a la salida") << PasoTablero([](T& t) {
            t.cmbEmpresa->setEditText("RPA");
            t.cmbGruposServicios->setFocus();
            t.cmbGruposServicios->setEditText("sur");
            QVERIFY(!t.FiltroGeograficoMarcado());
            t.cmbPool->setFocus();
        }) << PasoTablero([](T& t) {
            QCOMPARE(t.cmbGruposServicios->currentText(), QString("SUR Corredor sur"));
            QVERIFY(t.FiltroGeograficoMarcado());
        });
        QTest::newRow("limpiar con el panel cerrado") << PasoTablero([](T& t) {
            t.cmbParadaNoPasaPor->setEditText("101 Retiro - Terminal de Ómnibus");
            t.LimpiarFiltrosGeograficos();
        }) << PasoTablero([](T& t) {
            for (const CuadroCombo* c : t.CombosGeograficos())
                QVERIFY(c->currentText().isEmpty());
            QVERIFY(!t.FiltroGeograficoMarcado());
            // Clearing the filters must not open their panel.
            QVERIFY(t.picFiltrosGeograficos->isHidden());
        });
        QTest::newRow("todas las empresas y de vuelta") << PasoTablero([](T& t) {
            t.cmbEmpresa->setEditText("ZOL");
            t.chkTodasEmpresas->setChecked(true);
            QVERIFY(t.cmbEmpresa->currentText().isEmpty());
            // Counts can't be negative, so a sum of 0 proves the three lists empty at once.
            QCOMPARE(t.cmbLineas->count() + t.cmbGruposServicios->count() + t.cmbCalidades->count(), 0);
            // The office list follows the company: 10 for all of them, 6 once ZOL is back.
            QCOMPARE(t.cmbAgenciasTrafico->count(), 10);
            QVERIFY(t.chkTodasAgencias->isChecked());
            t.chkTodasEmpresas->setChecked(false);
        }) << PasoTablero([](T& t) {
            QCOMPARE(t.cmbEmpresa->currentText(), QString("ZOL Zolm Bus"));
            QCOMPARE(t.cmbLineas->count(), 5);
            QCOMPARE(t.cmbCalidades->count(), 4);
            QCOMPARE(t.cmbAgenciasTrafico->count(), 6);
        });
        QTest::newRow("una empresa que no esta en la lista") << PasoTablero([](T& t) {
            t.cmbEmpresa->setEditText("XYZ");
            // setEditText doesn't emit activated, which Qt keeps for the user's choice, so it is
            // emitted by hand to run the company check on "XYZ".
            Q_EMIT t.cmbEmpresa->activated(0);
        }) << PasoTablero([](T& t) {
            QVERIFY(Pruebas::TextosMostrados().contains("No ingresó una empresa válida"));
            QVERIFY(t.chkTodasEmpresas->isChecked());
        });
        QTest::newRow("salir de la empresa recarga las oficinas") << PasoTablero([](T& t) {
            t.cmbAgenciasTrafico->setFocus();
            t.cmbAgenciasTrafico->setEditText("COR001");
            QVERIFY(!t.chkTodasAgencias->isChecked());
            // Passing through the company and out to the search button reloads the offices, which
            // drops COR001 and checks the "all" box again.
            PasarFocoFiltros(t.cmbEmpresa, t.B_Buscar);
        }) << PasoTablero([](T& t) {
            QVERIFY(t.chkTodasAgencias->isChecked());
            QVERIFY(t.cmbAgenciasTrafico->currentText().isEmpty());
        });
        QTest::newRow("salir de la empresa hacia Volver no") << PasoTablero([](T& t) {
            t.cmbAgenciasTrafico->setFocus();
            t.cmbAgenciasTrafico->setEditText("COR001");
            // Same steps as the row before, but the focus goes to cmdSalir: nothing is reloaded
            // and the office stays chosen.
            PasarFocoFiltros(t.cmbEmpresa, t.cmdSalir);
        }) << PasoTablero([](T& t) {
            QVERIFY(!t.chkTodasAgencias->isChecked());
            QCOMPARE(t.cmbAgenciasTrafico->currentText(), QString("COR001 Tráfico Córdoba"));
        });
        QTest::newRow("una empresa borrada al salir se limpia") << PasoTablero([](T& t) {
            t.cmbEmpresa->setFocus();
            t.cmbEmpresa->setEditText("QQQ");
            // "QQQ" is no company, so leaving empties the combo and falls back to all companies
            // with their 10 offices.
            t.TE_Sercod->setFocus();
        }) << PasoTablero([](T& t) {
            QVERIFY(t.cmbEmpresa->currentText().isEmpty());
            QVERIFY(t.chkTodasEmpresas->isChecked());
            QVERIFY(!t.SalirPresionado);
            QCOMPARE(t.cmbAgenciasTrafico->count(), 10);
        });
        QTest::newRow("Enter en una parada busca el texto") << PasoTablero([](T& t) {
            t.cmbParadaDestino->setFocus();
            // Typed key by key into the inner line edit, as a user would, so that Return searches
            // for what was written.
            QTest::keyClicks(t.cmbParadaDestino->lineEdit(), "ROSAR");
            QTest::keyClick(t.cmbParadaDestino->lineEdit(), Qt::Key_Return);
            t.cmbParadaPasaPor->setFocus();
            QTest::keyClicks(t.cmbParadaPasaPor->lineEdit(), "zzz");
            QTest::keyClick(t.cmbParadaPasaPor->lineEdit(), Qt::Key_Return);
        }) << PasoTablero([](T& t) {
            QString primera;
            // Takes the first item, in list order, that contains the text in either case. With no
            // match "primera" stays empty and the next check fails, instead of comparing two empty
            // texts.
            for (int i = 0; i < t.cmbParadaDestino->count() && primera.isEmpty(); ++i)
                if (t.cmbParadaDestino->itemText(i).contains("rosar", Qt::CaseInsensitive))
                    primera = t.cmbParadaDestino->itemText(i);
            QVERIFY(primera.contains("Rosario"));
            QCOMPARE(t.cmbParadaDestino->currentText(), primera);
            // Text that finds nothing stays in the box fully selected, so the next key typed
            // replaces it.
            QCOMPARE(t.cmbParadaPasaPor->lineEdit()->selectedText(), QString("zzz"));
        });
        QTest::newRow("el selector de pasa por 2 y uno cancelado") << PasoTablero([](T& t) {
            QString titulo;
            // Queued before the click, since the picker is answered while the click is still being
            // handled.
            GuionarSelectorFiltros(true, &titulo);
            t.cmdSeleccionarParadaPasaPor2->click();
            QCOMPARE(titulo, QString("ParadaPasaPor"));
            QCOMPARE(t.cmbParadaPasaPor2->currentText(), t.cmbParadaPasaPor2->itemText(0));
            GuionarSelectorFiltros(false, &titulo);
            t.cmbParadaPasaPor2->setFocus();
            // Ctrl+S inside the combo opens the same picker as its button.
            QTest::keyClick(t.cmbParadaPasaPor2->lineEdit(), Qt::Key_S, Qt::ControlModifier);
        }) << PasoTablero([](T& t) {
            // The cancelled picker left the stop chosen before.
            QCOMPARE(t.cmbParadaPasaPor2->currentText(), t.cmbParadaPasaPor2->itemText(0));
            // The unchanged text alone couldn't tell a cancelled picker from one that never
            // opened; the count of two can.
            QCOMPARE(Plataforma::GanchoModal::Abiertas().size(), 2);
        });
        QTest::newRow("el selector de empresa cancelado no cambia nada") << PasoTablero([](T& t) {
            // The lambdas capture nothing, so the state before the picker travels to the check as
            // dynamic properties of the board.
            t.setProperty("empresa", t.cmbEmpresa->currentText());
            t.setProperty("todas", t.chkTodasEmpresas->isChecked());
            t.setProperty("lineas", t.cmbLineas->count());
            QString titulo;
            GuionarSelectorFiltros(false, &titulo);
            t.cmdSeleccionarEmpresa->click();
            QCOMPARE(titulo, QString("Empresa"));
        }) << PasoTablero([](T& t) {
            QCOMPARE(t.cmbEmpresa->currentText(), t.property("empresa").toString());
            QCOMPARE(t.chkTodasEmpresas->isChecked(), t.property("todas").toBool());
            QCOMPARE(t.cmbLineas->count(), t.property("lineas").toInt());
        });
        QTest::newRow("cambiar de oficina vacia la grilla") << PasoTablero([](T& t) {
            t.BuscarServicios();
            // Makes sure there are rows to lose; otherwise the zero checked afterwards would prove
            // nothing.
            QVERIFY(t.dxDBGrid1->CantidadFilas() > 0);
            t.cmbAgenciasTrafico->setFocus();
            t.cmbAgenciasTrafico->setEditText("MDZ001");
        }) << PasoTablero([](T& t) {
            QCOMPARE(t.dxDBGrid1->CantidadFilas(), 0);
            QCOMPARE(t.Gr_MaeCam->MaxRows(), 0);
            QVERIFY(t.panFueraLinea->isHidden());
        });
    }
    void casosDeLosFiltros()
    {
        QFETCH(PasoTablero, hacer);
        QFETCH(PasoTablero, comprobar);
        // Declared before the board, so it is destroyed after it.
        SesionTablero s;
        auto t = s.TableroVisible();
        hacer(*t);
        comprobar(*t);
    }

    // The session's agency, when listed, becomes the office: "RET001" gives "RET001 Tráfico
    // Retiro". "XYZ999" is not in the list and gives an empty combo.
    void sinTodasLaOficinaEsLaDeLaEstacion_data()
    {
        QTest::addColumn<QString>("agencia");
        QTest::addColumn<QString>("oficina");
        QTest::newRow("en la lista") << "RET001" << "RET001 Tráfico Retiro";
        QTest::newRow("fuera de la lista") << "XYZ999" << "";
    }
    void sinTodasLaOficinaEsLaDeLaEstacion()
    {
        QFETCH(QString, agencia);
        QFETCH(QString, oficina);
        SesionTablero s("SUPERV", "1001", agencia);
        auto t = s.TableroVisible();
        t->chkTodasAgencias->setChecked(false);
        QCOMPARE(t->cmbAgenciasTrafico->currentText(), oficina);
        // Even with no office found the box stays unchecked: there is no fall back to all offices.
        QVERIFY(!t->chkTodasAgencias->isChecked());
    }
};
ZOLM_PRUEBA(PruebaTableroFiltros)
#include "tst_TableroFiltros.moc"
