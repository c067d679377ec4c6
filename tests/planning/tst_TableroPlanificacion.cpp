// The planning board on the demo database: its opening, the filters with
// their focus rules, the search's eleven arguments, the models grid's
// formatting, the type-ahead search, sorting, the geographic panel's keys and
// the copy to the clipboard.

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>

#include "PlanificacionDePrueba.h"
#include "TextosCortados.h"
#include "planning/board/frmPlanificacion.h"

namespace {

// The arguments of the latest Modelos_Grilla9 call the fixture recorded. With no such call it
// returns an empty list instead of taking the last of nothing, so a test that compares it with
// eleven values fails with a readable difference, and value(5) gives an empty string.
QStringList ArgumentosDeBusqueda(PlanificacionDePrueba& p)
{
    const QList<LlamadaVista> busquedas = p.Llamadas(QStringLiteral("Modelos_Grilla9"));
    return busquedas.isEmpty() ? QStringList() : busquedas.last().argumentos;
}

// Finds a column by its header text, so the tests do not depend on column positions. The header is
// copied to a local first, so the lookup gets a variable of its own and the caller's constant
// stays as it was. Headers can differ by a dot: "Est." holds the state's picture and "Est" its
// text.
int ColumnaDe(const vaSpread* g, const QString& cabecera)
{
    QString nombre = cabecera;
    return FuncionesVarias::GrillaBuscarColumna(g, nombre);
}

// The filters of each search case.
void Preparar(frmPlanificacion& w, int caso)
{
    // Case 0 has no branch and falls to default: the search then runs with the filters as Cargar
    // left them. The codes are typed without their names; the data rows expect the completed text
    // where the call takes it, as "PCUY" here and "PCUY Pool Cuyo" in the arguments.
    switch (caso) {
    case 1:
        w.chkBaja->setChecked(true);
        w.cmbPool->setEditText(QStringLiteral("PCUY"));
        break;
    case 2:
        // With all the companies ticked the company argument is empty, so the office has to narrow
        // the search. Unticking the offices' box is enough to fill the office: the expected last
        // argument is "RET001 Tráfico Retiro" though nothing is typed.
        w.chkTodasEmpresas->setChecked(true);
        w.chkTodasAgencias->setChecked(false);
        break;
    case 3:
        // The company goes first because accepting it fills the list of lines; before that the
        // list is empty, as the opening test checks. Stop 999 is there to be dropped: it does not
        // appear among the expected arguments, while 107 does.
        w.cmbEmpresa->setEditText(QStringLiteral("RPA"));
        w.cboRegionOrigen->setEditText(QStringLiteral("BUE"));
        w.cmbParadaOrigen->setEditText(QStringLiteral("999"));
        w.cmbParadaPasaPor->setEditText(QStringLiteral("107"));
        w.cmbLineas->setEditText(QStringLiteral("P100"));
        break;
    case 4:
        w.cmbPool->setEditText(QStringLiteral("PATL"));
        break;
    default:
        break;
    }
}

} // namespace

// Each test builds its own PlanificacionDePrueba and its own window, loads the window with Cargar
// and works on its public controls. A slot ending in _data supplies the rows for the slot of the
// same name, which runs once per row. The fixture is declared before the window, so it is
// destroyed after it and outlives whatever the window does on closing.
class PruebaTableroPlanificacion : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void alAbrirNoBuscaYTomaLaEmpresaDeLaSesion()
    {
        PlanificacionDePrueba p;
        frmPlanificacion w;
        QVERIFY(w.Cargar());
        QCOMPARE(w.windowTitle(), QString("Planificación"));
        QCOMPARE(w.property("Tag").toString(), QString("Planificacion"));
        QCOMPARE(w.GR_PlaSer->MaxRows(), 0);
        QCOMPARE(w.Gr_MaeCamPlan->MaxRows(), 0);
        QCOMPARE(w.cmbEmpresa->currentText(), QString("ZOL Zolm Bus"));
        QVERIFY(!w.chkTodasEmpresas->isChecked());
        QVERIFY(w.chkTodasAgencias->isChecked());
        QVERIFY(w.cmbAgenciasTrafico->currentText().isEmpty());
        // The list of offices is narrowed by the company: it has RET001 but not BBL001, an office
        // another test types once all the companies are ticked. findText gives -1 for a text that
        // is not in the list.
        QVERIFY(w.cmbAgenciasTrafico->findText("RET001 Tráfico Retiro") >= 0);
        QCOMPARE(w.cmbAgenciasTrafico->findText("BBL001 Tráfico Bahía Blanca"), -1);
        // The lines come once a company is accepted after opening.
        QCOMPARE(w.cmbLineas->count(), 0);
        QCOMPARE(w.cmbParadaDestino->count(), w.cmbParadaOrigen->count());
        QCOMPARE(w.cmbParadaPasaPor->count(), w.cmbParadaOrigen->count());
        QVERIFY(w.cmbParadaOrigen->count() > 100);
        QVERIFY(w.cmbParadaOrigen->currentText().isEmpty());
        QVERIFY(w.cboRegionOrigen->currentText().isEmpty());
        QVERIFY(w.picFiltrosGeograficos->isHidden());
        QVERIFY(p.Llamadas("Modelos_Grilla9").isEmpty());
        w.cmbEmpresa->setEditText("RPA");
        QVERIFY(w.cmbLineas->findText("P100 Bahía Blanca - Buenos Aires") >= 0);
    }

    void losOnceArgumentosDeLaBusqueda_data()
    {
        // caso is the number Preparar switches on. In argumentos, counting from 1, the first is
        // the company, the second the annulled flag, the third the pool, the fourth is "1" in the
        // row with geographic filters and "0" in the others, and the last is the office.
        QTest::addColumn<int>("caso");
        QTest::addColumn<QStringList>("argumentos");
        QTest::newRow("la empresa de la sesión")
            << 0 << QStringList{"ZOL Zolm Bus", "0", "", "0", "", "", "", "", "", "", ""};
        QTest::newRow("dados de baja de un pool")
            << 1 << QStringList{"ZOL Zolm Bus", "1", "PCUY Pool Cuyo", "0", "", "", "", "", "", "", ""};
        QTest::newRow("todas las empresas de la oficina del puesto")
            << 2 << QStringList{"", "0", "", "0", "", "", "", "", "", "", "RET001 Tráfico Retiro"};
        // A region passes its first three characters; a stop without a blank, no code.
        QTest::newRow("filtros geográficos")
            << 3 << QStringList{"RPA Rápido Pampeano", "0", "", "1", "BUE", "", "", "", "107", "P100", ""};
    }
    void losOnceArgumentosDeLaBusqueda()
    {
        QFETCH(int, caso);
        QFETCH(QStringList, argumentos);
        PlanificacionDePrueba p;
        frmPlanificacion w;
        QVERIFY(w.Cargar());
        Preparar(w, caso);
        w.B_Buscar->click();
        QCOMPARE(ArgumentosDeBusqueda(p), argumentos);
        QVERIFY(w.GR_PlaSer->MaxRows() > 0);
        QCOMPARE(w.lblItems->text(), QString::number(w.GR_PlaSer->MaxRows()) + " Items");
        QVERIFY(w.picFiltrosGeograficos->isHidden());
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
    }

    void laBusquedaPorOficinaTraeLosModelosDeSusEmpresas()
    {
        PlanificacionDePrueba p;
        frmPlanificacion w;
        QVERIFY(w.Cargar());
        w.chkTodasEmpresas->setChecked(true);
        w.chkTodasAgencias->setChecked(false);
        w.cmbAgenciasTrafico->setEditText("MDP001");
        w.B_Buscar->click();
        // The loop below checks nothing on an empty grid, hence this check first. Office MDP001 is
        // typed by code alone, and the rows found must belong to RPA although the session's
        // company is ZOL.
        QVERIFY(w.GR_PlaSer->MaxRows() > 0);
        for (int f = 1; f <= w.GR_PlaSer->MaxRows(); ++f)
            QCOMPARE(Celda(w.GR_PlaSer, "Emp", f), QString("RPA"));
        // Each row's itinerary is that of its own company's journey.
        w.CargarGrillaRecorrido(1);
        QCOMPARE(Celda(w.Gr_MaeCamPlan, "Descripcion", 1).isEmpty(), false);
    }

    // The itinerary pane widens to its stops' names as the user goes through
    // the models (within two fifths of the screen), and keeps that width.
    void elRecorridoMuestraSusParadasEnteras()
    {
        PlanificacionDePrueba p;
        frmPlanificacion w;
        QVERIFY(w.Cargar());
        QVERIFY(Usuario::Mostrar(&w));
        const int disenado = w.Gr_MaeCamPlan->width();
        QVERIFY(Usuario::Pulsar(w.B_Buscar));
        QVERIFY(w.GR_PlaSer->MaxRows() > 0);
        const int col = ColumnaDe(w.GR_PlaSer, QStringLiteral("Descripcion")) > 0 ? ColumnaDe(w.GR_PlaSer, QStringLiteral("Descripcion")) : 1;
        int anterior = disenado;
        for (int f = 1; f <= std::min(8, w.GR_PlaSer->MaxRows()); ++f) {
            QVERIFY(Usuario::ClicCelda(w.GR_PlaSer, col, f));
            // The itinerary may arrive after the click has returned, so the check is repeated
            // while events are processed, until there are rows or the time runs out.
            QTRY_VERIFY(w.Gr_MaeCamPlan->MaxRows() > 0);
            QCOMPARE(TextosCortados::ElididosAlRecorrer(w.Gr_MaeCamPlan).join(" | "), QString());
            // anterior carries the width left by the model before. The pane may grow or stay, but
            // a narrower one fails: widths of 300, 340 and 340 pass, while 300, 340 and 320 do
            // not.
            QVERIFY(w.Gr_MaeCamPlan->width() >= anterior);
            anterior = w.Gr_MaeCamPlan->width();
        }
        // Names wider than the designed pane were shown.
        QVERIFY2(anterior > disenado, qPrintable(QString::number(anterior)));
    }

    void sinFiltroDeOficinaNoSeBuscanTodasLasEmpresas()
    {
        PlanificacionDePrueba p;
        frmPlanificacion w;
        QVERIFY(w.Cargar());
        // The window opens with all the offices ticked, so ticking all the companies leaves the
        // search with neither filter. It must be stopped before the call: the message is shown and
        // no Modelos_Grilla9 is recorded.
        w.chkTodasEmpresas->setChecked(true);
        w.B_Buscar->click();
        QCOMPARE(Pruebas::TextosMostrados(),
                 QStringList{"No pueden seleccionarse todas las empresas sin filtro de Oficinas de Trafico"});
        QVERIFY(p.Llamadas("Modelos_Grilla9").isEmpty());
    }

    void unaBusquedaSinModelosLoDice()
    {
        PlanificacionDePrueba p;
        frmPlanificacion w;
        QVERIFY(w.Cargar());
        w.chkBaja->setChecked(true);
        w.cmbPool->setEditText("PNOA");
        w.B_Buscar->click();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"No se encontraron datos para la búsqueda solicitada"});
        QCOMPARE(w.GR_PlaSer->MaxRows(), 0);
        QCOMPARE(w.Gr_MaeCamPlan->MaxRows(), 0);
        QCOMPARE(w.lblItems->text(), QString("0 Items"));
    }

    // Current models leave the annulment columns out; annulled ones show them on yellow.
    void laGrillaDeAnuladosEsAmarillaYMuestraLaBaja_data()
    {
        QTest::addColumn<bool>("baja");
        QTest::newRow("vigentes") << false;
        QTest::newRow("dados de baja") << true;
    }
    void laGrillaDeAnuladosEsAmarillaYMuestraLaBaja()
    {
        QFETCH(bool, baja);
        PlanificacionDePrueba p;
        frmPlanificacion w;
        QVERIFY(w.Cargar());
        w.chkBaja->setChecked(baja);
        w.B_Buscar->click();
        vaSpread* g = w.GR_PlaSer;
        for (const char* columna : {"Fecha Baja", "Usuario Baja", "Comentario Baja"})
            QCOMPARE(g->ColHidden(ColumnaDe(g, columna)), !baja);
        const int com = ColumnaDe(g, "Com.");
        // The comparison with yellow gives a bool that has to equal baja, so one line serves both
        // rows of data: yellow with annulled models, some other colour without. The last row is
        // taken, so a fill that stopped early would show.
        QCOMPARE(g->Efectivo(com, g->MaxRows()).fondo == QColor(255, 255, 192), baja);
        // The same button annuls or restores according to what the grid lists. Its Tag carries the
        // letter, "A" for current models and "D" for annulled ones, and the popup item repeats its
        // caption.
        QCOMPARE(w.cmdAnular->text(), baja ? QString("&Habilit. Mod.") : QString("An&ular Mod."));
        QCOMPARE(w.cmdAnular->property("Tag").toString(), baja ? QString("D") : QString("A"));
        QCOMPARE(w.mnuPopBaja->text(), w.cmdAnular->text());
        QCOMPARE(w.mnuPopComentario->isVisible(), baja);
        QCOMPARE(w.mnuPopActivar->isVisible(), !baja);
        QCOMPARE(w.mnuPopVenta->isVisible(), !baja);
        if (baja)
            QCOMPARE(Celda(g, "Comentario Baja", FilaDe(g, "1011")), QString("Se reemplaza por el 1001 de las 07:30"));
    }

    void lasFilasConAlarmaDeVigenciaSonCelestes()
    {
        PlanificacionDePrueba p;
        frmPlanificacion w;
        QVERIFY(w.Cargar());
        w.B_Buscar->click();
        vaSpread* g = w.GR_PlaSer;
        const QColor celeste(164, 255, 255);
        const int com = ColumnaDe(g, "Com.");
        QCOMPARE(g->Efectivo(com, FilaDe(g, "3003")).fondo, celeste);
        QCOMPARE(g->Efectivo(ColumnaDe(g, "Hora"), FilaDe(g, "3004")).fondo, celeste);
        QVERIFY(g->Efectivo(com, FilaDe(g, "1001")).fondo != celeste);
    }

    // The departure number shows for a company that numbers departures, and for every company listed.
    void elNumeroDeOrdenSeOcultaParaUnaEmpresaQueNoNumera_data()
    {
        QTest::addColumn<QString>("empresa");
        QTest::addColumn<bool>("todas");
        QTest::addColumn<bool>("oculta");
        QTest::newRow("numera") << "ZOL" << false << false;
        QTest::newRow("no numera") << "RPA" << false << true;
        QTest::newRow("todas las empresas") << "" << true << false;
    }
    void elNumeroDeOrdenSeOcultaParaUnaEmpresaQueNoNumera()
    {
        QFETCH(QString, empresa);
        QFETCH(bool, todas);
        QFETCH(bool, oculta);
        PlanificacionDePrueba p;
        frmPlanificacion w;
        QVERIFY(w.Cargar());
        if (todas) {
            w.chkTodasEmpresas->setChecked(true);
            w.chkTodasAgencias->setChecked(false);
            w.cmbAgenciasTrafico->setEditText("BBL001");
        } else {
            w.cmbEmpresa->setEditText(empresa);
        }
        w.B_Buscar->click();
        QVERIFY(w.GR_PlaSer->MaxRows() > 0);
        QCOMPARE(w.GR_PlaSer->ColHidden(ColumnaDe(w.GR_PlaSer, "Nro. Orden")), oculta);
    }

    void laFiguraDelEstadoNoDistingueMayusculas_data()
    {
        QTest::addColumn<QString>("estado");
        QTest::addColumn<bool>("activo");
        // The state is active when it is AC in capitals, small letters or a mix of them; another
        // code and an empty state both count as inactive.
        QTest::newRow("AC") << "AC" << true;
        QTest::newRow("ac") << "ac" << true;
        QTest::newRow("Ac") << "Ac" << true;
        QTest::newRow("IN") << "IN" << false;
        QTest::newRow("vacío") << "" << false;
    }
    void laFiguraDelEstadoNoDistingueMayusculas()
    {
        QFETCH(QString, estado);
        QFETCH(bool, activo);
        PlanificacionDePrueba p;
        p.Sql("UPDATE Modelos SET Estado = '" + estado + "' WHERE Empresa = 'ZOL' AND Modelo = '1001'");
        frmPlanificacion w;
        QVERIFY(w.Cargar());
        w.B_Buscar->click();
        const int fila = FilaDe(w.GR_PlaSer, "1001");
        // The picture cell is compared as an image with the pixmap of the matching label, so equal
        // pixels are enough and the two need not share one pixmap.
        const QImage figura = w.GR_PlaSer->Efectivo(ColumnaDe(w.GR_PlaSer, "Est."), fila).imagen.toImage();
        QCOMPARE(figura, (activo ? w.imgEstadoAc : w.imgEstadoIn)->pixmap().toImage());
        // The activation item reads the state the same way.
        w.GR_PlaSer->SetActiveCell(2, fila);
        QCOMPARE(w.mnuPopActivar->text(),
                 activo ? QString("Desactivar para la Simulación") : QString("Activar para la Simulación"));
    }

    void laBusquedaAlTecleoVaciaElRecorridoSinFilasYLoRecupera()
    {
        PlanificacionDePrueba p;
        frmPlanificacion w;
        QVERIFY(w.Cargar());
        w.B_Buscar->click();
        QVERIFY(w.Gr_MaeCamPlan->MaxRows() > 0);
        // No row matches "zz", so there is no model whose itinerary could be shown, and the pane
        // must be emptied instead of keeping the last one.
        QTest::keyClicks(w.GR_PlaSer, "zz");
        QCOMPARE(w.lblBusqueda->text(), QString("zz"));
        QCOMPARE(w.Gr_MaeCamPlan->MaxRows(), 0);
        // Two letters were typed, so two backspaces empty the search text and the rows come back.
        // Without them the next code would be read as "zz4003".
        QTest::keyClick(w.GR_PlaSer, Qt::Key_Backspace);
        QTest::keyClick(w.GR_PlaSer, Qt::Key_Backspace);
        QVERIFY(w.Gr_MaeCamPlan->MaxRows() > 0);
        // A code typed keeps its row, which becomes the active one with its itinerary.
        QTest::keyClicks(w.GR_PlaSer, "4003");
        const int fila = FilaDe(w.GR_PlaSer, "4003");
        QCOMPARE(w.GR_PlaSer->ActiveRow(), fila);
        QVERIFY(!w.GR_PlaSer->RowHidden(fila));
        QCOMPARE(Celda(w.Gr_MaeCamPlan, "Sale", 1), QString("15:20"));
        // The next search shows every row again.
        w.B_Buscar->click();
        QCOMPARE(w.lblBusqueda->text(), QString());
        for (int f = 1; f <= w.GR_PlaSer->MaxRows(); ++f)
            QVERIFY(!w.GR_PlaSer->RowHidden(f));
    }

    void laCabeceraDeLaFiguraBuscaEnElTextoDeAtras()
    {
        PlanificacionDePrueba p;
        frmPlanificacion w;
        QVERIFY(w.Cargar());
        w.B_Buscar->click();
        vaSpread* g = w.GR_PlaSer;
        const int pv = ColumnaDe(g, "PVAutom");
        // Row 0 is the header: clicking it makes its column the one the typed text is searched in,
        // marked by bold type. PVAutom shows a picture, so the digit typed next is matched with
        // the text kept under it.
        Q_EMIT g->Click(pv, 0);
        QVERIFY(g->Efectivo(pv, 0).fuente.bold());
        QTest::keyClicks(g, "1");
        QStringList visibles;
        for (int f = 1; f <= g->MaxRows(); ++f)
            if (!g->RowHidden(f))
                visibles << Celda(g, "Codigo", f);
        visibles.sort();
        QCOMPARE(visibles, (QStringList{"1001", "1002", "2005", "2006"}));
        // Another header gives the picture's header its weight back and shows every row.
        Q_EMIT g->Click(2, 0);
        QVERIFY(!g->Efectivo(pv, 0).fuente.bold());
        QVERIFY(!g->RowHidden(FilaDe(g, "4003")));
    }

    void elDobleClickEnLaFiguraDelEstadoOrdenaPorElEstado()
    {
        PlanificacionDePrueba p;
        frmPlanificacion w;
        QVERIFY(w.Cargar());
        w.B_Buscar->click();
        vaSpread* g = w.GR_PlaSer;
        // The header clicked is the picture's, "Est.", and the order is read from the text column
        // "Est". The first double click sorts downwards, IN before AC, and the second upwards.
        Q_EMIT g->DblClick(ColumnaDe(g, "Est."), 0);
        QCOMPARE(Celda(g, "Est", 1), QString("IN"));
        QCOMPARE(Celda(g, "Est", g->MaxRows()), QString("AC"));
        Q_EMIT g->DblClick(ColumnaDe(g, "Est."), 0);
        QCOMPARE(Celda(g, "Est", 1), QString("AC"));
        QCOMPARE(Celda(g, "Est", g->MaxRows()), QString("IN"));
        // The pictures moved with their rows.
        const QImage activo = w.imgEstadoAc->pixmap().toImage();
        QCOMPARE(g->Efectivo(ColumnaDe(g, "Est."), 1).imagen.toImage(), activo);
    }

    void dejarLaEmpresaRecargaLasOficinasYLasTodas()
    {
        PlanificacionDePrueba p;
        frmPlanificacion w;
        QVERIFY(w.Cargar());
        // Unticking the box picks RET001, so there is an office and a list of models to lose when
        // the company is left.
        w.chkTodasAgencias->setChecked(false);
        QCOMPARE(w.cmbAgenciasTrafico->currentText(), QString("RET001 Tráfico Retiro"));
        w.B_Buscar->click();
        QVERIFY(w.GR_PlaSer->MaxRows() > 0);
        // The company's text has not changed, yet leaving its combo ticks all the offices again,
        // empties the office and clears the models found.
        Salir(w.cmbEmpresa, w.chkBaja);
        QVERIFY(w.chkTodasAgencias->isChecked());
        QVERIFY(w.cmbAgenciasTrafico->currentText().isEmpty());
        QCOMPARE(w.GR_PlaSer->MaxRows(), 0);
        // An unknown company goes, with the check box for all of them.
        w.cmbEmpresa->setEditText("XYZ");
        Salir(w.cmbEmpresa, w.chkBaja);
        QVERIFY(w.cmbEmpresa->currentText().isEmpty());
        QVERIFY(w.chkTodasEmpresas->isChecked());
        // Going to the exit button checks nothing.
        w.chkTodasEmpresas->setChecked(false);
        w.cmbEmpresa->setEditText("XYZ");
        // Leaving towards cmdSalir skips the check, so a wrong company does not hold back a user
        // who is closing the window; XYZ stays as typed.
        Salir(w.cmbEmpresa, w.cmdSalir);
        QCOMPARE(w.cmbEmpresa->currentText(), QString("XYZ"));
    }

    void losFiltrosInvalidosAlSalir()
    {
        PlanificacionDePrueba p;
        frmPlanificacion w;
        QVERIFY(w.Cargar());
        w.cboRegionOrigen->setEditText("ZZZ");
        Salir(w.cboRegionOrigen, w.chkBaja);
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Codigo de Embarque invalido"});
        QCOMPARE(w.cboRegionOrigen->currentText(), QString("ZZZ"));
        // A wrong region keeps its text and gets the focus back, unlike the pools and stops
        // further down, which are just emptied.
        QCOMPARE(w.focusWidget(), w.cboRegionOrigen);
        // The other region, wrong too, does not call the focus back while the first holds it.
        w.cboRegionDestino->setEditText("QQ");
        // Both regions are wrong now. If each called the focus back on losing it, the two would
        // answer each other without end; the first keeps it and the second waits.
        Salir(w.cboRegionOrigen, w.cboRegionDestino);
        QCOMPARE(w.focusWidget(), w.cboRegionOrigen);
        w.cboRegionOrigen->setEditText("");
        Pruebas::LimpiarGanchos();
        Salir(w.cboRegionDestino, w.chkBaja);
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Codigo de Desembarque invalido"});
        w.cboRegionDestino->setEditText("");
        Pruebas::LimpiarGanchos();
        // Pools, stops and lines not in their lists go without a word.
        for (CuadroCombo* c : {w.cmbPool, w.cmbParadaOrigen}) {
            c->setEditText("ÑÑÑ");
            Salir(c, w.chkBaja);
            QVERIFY(c->currentText().isEmpty());
        }
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
    }

    // A cancelled company picker leaves the company and the models found.
    void cancelarElSelectorDeEmpresaNoCambiaNada()
    {
        PlanificacionDePrueba p;
        frmPlanificacion w;
        QVERIFY(w.Cargar());
        w.B_Buscar->click();
        const int modelos = w.GR_PlaSer->MaxRows();
        QVERIFY(modelos > 0);
        const QString empresa = w.cmbEmpresa->currentText();
        QStringList filas;
        // The script is set before the click because the picker is modal: click() returns after it
        // has closed. The lambda reads the rows and cancels from inside, and its captured locals
        // are still alive then. If it did not run, filas would be empty and the comparison below
        // would fail.
        Plataforma::GanchoModal::Guionar("frmComboSeleccionarDeGrilla", [&](QWidget* d) {
            auto* g = d->findChild<vaSpread*>("grdGrillaASeleccionar");
            for (int f = 1; f <= g->MaxRows(); ++f)
                filas << g->GetText(1, f);
            d->findChild<QPushButton*>("cmdCancelarGrafico")->click();
        });
        w.cmdSeleccionarEmpresa->click();
        QCOMPARE(filas, (QStringList{"RPA Rápido Pampeano", "ZOL Zolm Bus"}));
        QCOMPARE(w.cmbEmpresa->currentText(), empresa);
        QVERIFY(!w.chkTodasEmpresas->isChecked());
        QCOMPARE(w.GR_PlaSer->MaxRows(), modelos);
    }

    void elPanelGeograficoYSusTeclas()
    {
        PlanificacionDePrueba p;
        frmPlanificacion w;
        QVERIFY(w.Cargar());
        // isVisible is true for a child when its window is shown too, so the panel's checks need
        // the window on screen. The Escape on the grid comes with the panel hidden and must not
        // close the window.
        w.show();
        QTest::keyRelease(w.GR_PlaSer, Qt::Key_Escape);
        QVERIFY(w.isVisible());
        QVERIFY(w.picFiltrosGeograficos->isHidden());
        w.cmdFiltrosGeograficos->click();
        QVERIFY(w.picFiltrosGeograficos->isVisible());
        w.cboRegionOrigen->setEditText("CBA");
        w.cmbParadaPasaPor->setEditText("137");
        QCOMPARE(w.cmdFiltrosGeograficos->palette().color(QPalette::ButtonText), QColor(255, 0, 0));
        QTest::keyRelease(w.cboRegionOrigen, Qt::Key_L, Qt::AltModifier);
        QVERIFY(w.cboRegionOrigen->currentText().isEmpty());
        QVERIFY(w.cmbParadaPasaPor->currentText().isEmpty());
        QCOMPARE(w.cmdFiltrosGeograficos->palette().color(QPalette::ButtonText), QColor(0, 0, 0));
        QTest::keyRelease(w.cboRegionOrigen, Qt::Key_Escape);
        QVERIFY(w.picFiltrosGeograficos->isHidden());
        // The filters stay when the panel hides, and the search hides it.
        w.cmdFiltrosGeograficos->click();
        w.cmbLineas->setEditText("");
        w.cboRegionDestino->setEditText("MZA");
        QTest::keyRelease(w.cboRegionDestino, Qt::Key_A, Qt::AltModifier);
        QVERIFY(w.picFiltrosGeograficos->isHidden());
        QCOMPARE(w.cboRegionDestino->currentText(), QString("MZA Mendoza"));
        w.cmdFiltrosGeograficos->click();
        w.B_Buscar->click();
        QVERIFY(w.picFiltrosGeograficos->isHidden());
        // Position 5 counts from 0 and is the destination region. "MZA Mendoza" is cut to its
        // first three characters for the call.
        QCOMPARE(ArgumentosDeBusqueda(p).value(5), QString("MZA"));
    }

    void copiarConMayusculasSoloLasFilasVisibles_data()
    {
        QTest::addColumn<Qt::KeyboardModifiers>("teclas");
        QTest::addColumn<bool>("soloVisibles");
        QTest::newRow("sin teclas") << Qt::KeyboardModifiers() << false;
        QTest::newRow("mayúsculas") << Qt::KeyboardModifiers(Qt::ShiftModifier) << true;
        QTest::newRow("control") << Qt::KeyboardModifiers(Qt::ControlModifier) << true;
    }
    void copiarConMayusculasSoloLasFilasVisibles()
    {
        QFETCH(Qt::KeyboardModifiers, teclas);
        QFETCH(bool, soloVisibles);
        PlanificacionDePrueba p;
        frmPlanificacion w;
        QVERIFY(w.Cargar());
        w.B_Buscar->click();
        QTest::keyClicks(w.GR_PlaSer, "4003");
        // Emptied first, so that text left by the row of data before cannot pass for this copy.
        QGuiApplication::clipboard()->clear();
        // The press alone, with no release, must have copied: the clipboard is read right after
        // it.
        QTest::mousePress(w.cmdCopiarAlPortapapeles, Qt::LeftButton, teclas);
        const QStringList lineas = QGuiApplication::clipboard()->text().split("\r\n");
        // One line for the header plus the rows copied: 2 with Shift or Ctrl, since the typed code
        // leaves one row visible, and 1 + MaxRows() without them. A line break after the last row
        // would add an empty piece to the split and fail here.
        QCOMPARE(lineas.size(), 1 + (soloVisibles ? 1 : w.GR_PlaSer->MaxRows()));
        QVERIFY(lineas.first().startsWith("Emp\tCodigo\tHora"));
        if (soloVisibles)
            QVERIFY(lineas.last().startsWith("ZOL\t4003\t15:20"));
    }
};

ZOLM_PRUEBA(PruebaTableroPlanificacion)
#include "tst_TableroPlanificacion.moc"
