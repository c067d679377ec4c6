// The board's side bar, popup menu and keys: pruning by rights and switches,
// one command per key release, and every item reaching its window.
#include "Pruebas.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QHeaderView>
#include <QTreeView>

#include "TableroDePrueba.h"
#include "platform/RelojSistema.h"
#include "platform/Modal.h"
#include "ui/ConjuntoPermisos.h"
#include "ui/RegistroVentanas.h"
#include "ui/VentanaPendiente.h"

namespace {

// The item names the side bar links, group by group ("Grupo: item").
QStringList EnlacesBarra(const frmServiciosEnVenta& t)
{
    // The same item can hang from two groups: dxItemModificarHorasKmsPactados is under both
    // "Modificar" and "Conceptos". The group title in front keeps the two links apart, so a test
    // can ask for each of them separately.
    QStringList enlaces;
    for (int g = 0; g < t.dxSideBar1->CantidadGrupos(); ++g)
        for (const QString& item : t.dxSideBar1->Enlaces(g))
            enlaces << t.dxSideBar1->TituloGrupo(g) + ": " + item;
    return enlaces;
}

QStringList GruposBarra(const frmServiciosEnVenta& t)
{
    QStringList grupos;
    for (int g = 0; g < t.dxSideBar1->CantidadGrupos(); ++g)
        grupos << t.dxSideBar1->TituloGrupo(g);
    return grupos;
}

// "visible", "gris" (visible and disabled) or "oculto".
QString EstadoEntrada(const frmServiciosEnVenta& t, const QString& nombre)
{
    // A name the menu lacks gives "falta", a state that no row expects, so a misspelt name fails
    // the comparison instead of dereferencing null. Visibility is asked before enabling, so a
    // hidden entry reads "oculto" whether it is enabled or not.
    const QAction* a = t.MenuItem(nombre);
    if (!a)
        return "falta";
    if (!a->isVisible())
        return "oculto";
    return a->isEnabled() ? "visible" : "gris";
}

// Openings of a window: its stand-in's, or a built window's modal shows.
int AperturasDe(const QString& clase)
{
    int n = 0;
    for (const auto& a : VentanaPendiente::Aperturas())
        n += a.Clase == clase;
    // A built window (not answering as its stand-in here) is seen by its modal show.
    if (n == 0 && RegistroVentanas::Construida(qPrintable(clase)))
        n = int(Plataforma::GanchoModal::Abiertas().count(clase));
    return n;
}

// The supervisor without the rights named (board subsystem).
void QuitarDerechos(SesionTablero& s, const QStringList& permisos)
{
    // Takes the rights from employee 1001, finding the actions by their description, and then
    // reloads the collections held in memory, since deleting the rows alone would leave the
    // session with the rights already loaded. The tests call it before creating the board, whose
    // bar and menu are pruned by those rights. An empty list removes nothing and just reloads.
    for (const QString& p : permisos)
        s.Sql("DELETE FROM Seguridad_PermisosPersonal WHERE Legajo = 1001 AND SubSistema = 2 AND Accion IN "
              "(SELECT Accion FROM Seguridad_Acciones WHERE Descripcion = '" + p + "')");
    s.seguridad.CargarColleccionesPermisos();
}

// A double click as the user makes it: a click, then the double click.
void DobleClicDelUsuario(QWidget* w, const QPoint& p)
{
    // The point is in the coordinates of the widget given. For a tree view that widget must be the
    // viewport, which is where item views receive the mouse. The first click makes the row under
    // the point current before the double click acts on it.
    QTest::mouseClick(w, Qt::LeftButton, {}, p);
    QTest::mouseDClick(w, Qt::LeftButton, {}, p);
}

} // namespace

class PruebaTableroComandos : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { AbrirComoPendientes(); }
    void cleanupTestCase() { RestaurarConstruidas(); }
    void init() { VentanaPendiente::Limpiar(); }

    // A row removes the rights in quitar and sets the tachograph switch, then names links that
    // must be on the bar, links that must be gone and menu entries as "name=state", with the
    // states of EstadoEntrada. The lists are samples: a link in none of them is not checked.
    void laBarraYElMenuSeDepuranPorDerechosYSwitches_data()
    {
        QTest::addColumn<QStringList>("quitar");
        QTest::addColumn<int>("tacografo");
        QTest::addColumn<QStringList>("estan");
        QTest::addColumn<QStringList>("faltan");
        QTest::addColumn<QStringList>("entradas");

        QTest::newRow("el supervisor lo ve todo")
            << QStringList{} << 1
            << QStringList{"Asignar: dxItemAsignarUnidades", "Informes: dxItemInformeVencimientoTarjetasTacografo",
                           "Modificar: dxItemModificarHorasKmsPactados", "Conceptos: dxItemModificarHorasKmsPactados",
                           "Viajes Especiales: dxIViajesEspGenerarServicios", "Imprimir: dxExportarGrilla"}
            << QStringList{}
            << QStringList{"mnuPopAsignarUnidades=visible", "mnuPopUnidadesLinea1=visible", "mnuPopConsultar=visible",
                           "mnuPopModificar=visible", "mnuCopiarGrillaAlPortapapeles=visible"};
        QTest::newRow("sin viajes especiales se va el grupo")
            << QStringList{"Viajes Especiales - Generar Servicios", "Viajes Especiales - Registrar Eventos"} << 1
            << QStringList{"Gestión Comercial: dxTarifas"}
            << QStringList{"Viajes Especiales: dxIViajesEspGenerarServicios", "Viajes Especiales: dxIViajesEspRegistrarEventos"}
            << QStringList{};
        // One right governs the item in both groups. "Conceptos" stays because it has other items
        // left, whereas in the row above the two special-trip rights take with them the links of
        // their group.
        QTest::newRow("sin horas pactadas se va de los dos grupos y Conceptos queda")
            << QStringList{"Modificar HorasPactadas"} << 1 << QStringList{"Conceptos: dxiTiposDeConcepto"}
            << QStringList{"Modificar: dxItemModificarHorasKmsPactados", "Conceptos: dxItemModificarHorasKmsPactados"}
            << QStringList{};
        QTest::newRow("el tacografo sigue al switch de la carga")
            << QStringList{} << 0 << QStringList{"Informes: dxItemInformeLibres"}
            << QStringList{"Informes: dxItemInformeVencimientoTarjetasTacografo"} << QStringList{};
        QTest::newRow("sin Asignar Micros ni unidades ni su separador")
            << QStringList{"Asignar Micros"} << 1 << QStringList{"Asignar: dxItemAsignarPersonal"}
            << QStringList{"Asignar: dxItemAsignarUnidades", "Asignar: dxItemDesasignarUnidad"}
            << QStringList{"mnuPopAsignarUnidades=oculto", "mnuPopDesasignarUnidades=oculto", "mnuPopUnidadesLinea1=oculto",
                           "mnuPopAsignarPersonal=visible"};
        // The Consultar submenu turns grey, that is visible but disabled, and does not disappear,
        // while its stock entry is hidden and the one for the service's characteristics is still
        // marked visible.
        QTest::newRow("sin Informes pero con plantilla Consultar queda gris")
            << QStringList{"Informes"} << 1 << QStringList{"Modificar: dxItemModificarCaracteristicas"}
            << QStringList{"Informes: dxItemInformeStock"}
            << QStringList{"mnuPopConsultar=gris", "mnuPopStock=oculto", "mnuPopConsultarCaracteristicasDelServicio=visible"};
        QTest::newRow("sin un derecho de los servicios el submenu sigue")
            << QStringList{"Servicios Adicionales", "Servicios Desdobles", "Servicios Eventuales"} << 1
            << QStringList{"Servicios: dxItemServicioVacioLinea"} << QStringList{"Servicios: dxItemServicioAdicional"}
            << QStringList{"mnuPopServicios=visible", "mnuPopUpS4=oculto", "mnuPopVacioLinea=visible"};
    }
    void laBarraYElMenuSeDepuranPorDerechosYSwitches()
    {
        QFETCH(QStringList, quitar);
        QFETCH(int, tacografo);
        QFETCH(QStringList, estan);
        QFETCH(QStringList, faltan);
        QFETCH(QStringList, entradas);
        SesionTablero s;
        s.Sql("UPDATE ServiciosEnVentaOpciones SET PermisoTarjetasTacografo = " + QString::number(tacografo) + " WHERE Empresa = 'ZOL'");
        QuitarDerechos(s, quitar);
        // The switch and the rights are written before this call because the bar and the menu are
        // read as the new board built them, with no search or refresh in between.
        auto t = s.Tablero();
        const QStringList enlaces = EnlacesBarra(*t);
        for (const QString& e : estan)
            QVERIFY2(enlaces.contains(e), qPrintable(e));
        for (const QString& e : faltan)
            QVERIFY2(!enlaces.contains(e), qPrintable(e));
        // section takes the name before the "=" and the state found is joined back to it, so whole
        // texts such as "mnuPopStock=oculto" are compared and a failure names the entry.
        for (const QString& e : entradas)
            QCOMPARE(e.section('=', 0, 0) + "=" + EstadoEntrada(*t, e.section('=', 0, 0)), e);
        // Reads as an implication: if the right to generate special services was removed, the
        // group must not be there. For the other rows the second half is already true and the line
        // adds no check.
        QVERIFY(!GruposBarra(*t).contains("Viajes Especiales") || !quitar.contains("Viajes Especiales - Generar Servicios"));
    }

    void unUsuarioSinDerechosSoloExportaLaGrilla()
    {
        SesionTablero s;
        // With no description in the condition this removes the rights of the whole subsystem at
        // once. The tachograph switch is turned off separately because it is a setting, which
        // deleting rights does not touch. Exporting and copying the grid remain, so they depend on
        // neither.
        s.Sql("DELETE FROM Seguridad_PermisosPersonal WHERE Legajo = 1001 AND SubSistema = 2");
        s.Sql("UPDATE ServiciosEnVentaOpciones SET PermisoTarjetasTacografo = 0");
        s.seguridad.CargarColleccionesPermisos();
        auto t = s.Tablero();
        QCOMPARE(GruposBarra(*t), QStringList{"Imprimir"});
        QCOMPARE(EnlacesBarra(*t), QStringList{"Imprimir: dxExportarGrilla"});
        QCOMPARE(EstadoEntrada(*t, "mnuPopModificar"), QString("oculto"));
        QCOMPARE(EstadoEntrada(*t, "mnuPopServicios"), QString("oculto"));
        QCOMPARE(EstadoEntrada(*t, "mnuPopLinea2"), QString("oculto"));
        QCOMPARE(EstadoEntrada(*t, "mnuCopiarGrillaAlPortapapeles"), QString("visible"));
    }

    void losCaptionsYLosIconosSonLosDeLaTabla()
    {
        SesionTablero s;
        auto t = s.Tablero();
        // The comparison is exact in names and order, so a group that is added, removed or moved
        // has to be changed here too. The caption checked below ends in a blank, which is part of
        // the text compared.
        QCOMPARE(GruposBarra(*t), (QStringList{"Asignar", "Diagramas", "Comentarios", "Servicios", "Informes", "Modificar",
                                               "Gestión Comercial", "Viajes Especiales", "Reintegros", "Conceptos", "Embarcados",
                                               "Imprimir"}));
        const int i = t->dxSideBar1->IndiceItem("dxItemServicioVacioLinea");
        QCOMPARE(t->dxSideBar1->ItemEn(i).Titulo, QString("Vacío de Línea (Ctrl+L) "));
        QCOMPARE(t->dxSideBar1->ItemEn(i).IconoGrande, 14);
        QCOMPARE(t->dxSideBar1->ItemEn(i).IconoChico, 67);
        QCOMPARE(t->dxSideBar1->CantidadImagenes(), 91);
        QListWidget* asignar = t->dxSideBar1->ListaGrupo(0);
        QCOMPARE(asignar->iconSize(), QSize(32, 32));
        t->mnuPopSideBarChicos->trigger();
        QCOMPARE(t->dxSideBar1->ListaGrupo(0)->iconSize(), QSize(16, 16));
        QVERIFY(!t->dxSideBar1->IconosGrandes());
        t->mnuPopSideBarGrandes->trigger();
        QVERIFY(t->dxSideBar1->IconosGrandes());
        const int u = t->dxSideBar1->IndiceItem("dxiUbicacionPersonal");
        QCOMPARE(t->dxSideBar1->ItemEn(u).Ayuda, QString("Ubicación de Personal"));
    }

    // Ctrl has to be the lone modifier: Shift or Alt on top of it cancels the command, and M
    // without Ctrl is plain typing. The modifiers travel as int and are turned back into Qt flags
    // in the test.
    void unaTeclaSoltadaCorreUnaVezYSoloConCtrl_data()
    {
        QTest::addColumn<int>("modificadores");
        QTest::addColumn<QString>("foco");
        QTest::addColumn<int>("veces");
        QTest::newRow("Ctrl+M en la grilla") << int(Qt::ControlModifier) << "dxDBGrid1" << 1;
        QTest::newRow("Ctrl+M en el codigo de servicio") << int(Qt::ControlModifier) << "TE_Sercod" << 1;
        QTest::newRow("Ctrl+Shift+M") << int(Qt::ControlModifier | Qt::ShiftModifier) << "dxDBGrid1" << 0;
        QTest::newRow("Ctrl+Alt+M") << int(Qt::ControlModifier | Qt::AltModifier) << "dxDBGrid1" << 0;
        QTest::newRow("M sola") << int(Qt::NoModifier) << "dxDBGrid1" << 0;
    }
    void unaTeclaSoltadaCorreUnaVezYSoloConCtrl()
    {
        QFETCH(int, modificadores);
        QFETCH(QString, foco);
        QFETCH(int, veces);
        SesionTablero s;
        auto t = s.TableroVisible();
        auto* w = t->findChild<QWidget*>(foco);
        QVERIFY(w);
        w->setFocus();
        // A field can be a composite whose inner editor holds the focus, and a real key goes to
        // that editor. The release is sent there and climbs to its parents as it would for the
        // user, so the exact count also catches a command that runs once in the child and again in
        // the parent.
        QWidget* destino = QApplication::focusWidget() ? QApplication::focusWidget() : w;
        VentanaPendiente::Limpiar();
        QTest::keyRelease(destino, Qt::Key_M, Qt::KeyboardModifiers(modificadores));
        QCOMPARE(AperturasDe("frmMicrosSeleccionar"), veces);
    }

    void unaTeclaCuyoDerechoFaltaNoHaceNada()
    {
        SesionTablero s;
        // Both the switch and the right are changed before the board is created. A key whose right
        // is missing has to stay silent: no window opens and no refusal is shown either.
        s.Sql("UPDATE ServiciosEnVentaOpciones SET GPSHabilitado = '0'");
        QuitarDerechos(s, {"Asignar Multiples Micros"});
        auto t = s.TableroVisible();
        t->dxDBGrid1->setFocus();
        QTest::keyRelease(t->dxDBGrid1, Qt::Key_M, Qt::ControlModifier);
        QCOMPARE(AperturasDe("frmMicrosSeleccionar"), 0);
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
        // Ctrl+S does nothing without the bus-position switch.
        QVERIFY(!t->GPSHabilitado);
        QVERIFY(!t->EjecutarAtajoTeclado('S', 2));
    }

    void unComboConSelectorSeQuedaConCtrlS()
    {
        SesionTablero s;
        auto t = s.TableroVisible();
        // With the switch on, a false from EjecutarAtajoTeclado can no longer be put down to the
        // missing bus-position feature, which leaves the focus in cmbLineas as the cause. The
        // panel is toggled first because a hidden combo cannot take the focus, and the check
        // accepts the focus on the combo itself or on its inner editor.
        t->GPSHabilitado = true;
        t->AlternarFiltrosGeograficos();
        t->cmbLineas->setFocus();
        QVERIFY(t->cmbLineas->hasFocus() || t->cmbLineas->isAncestorOf(QApplication::focusWidget()));
        QVERIFY(!t->EjecutarAtajoTeclado('S', 2));
    }

    // A double click on the grid, empty or on a row, as the user makes it.
    void laHistoriaPideUnaBusquedaYLlevaLaFilaEnfocada()
    {
        SesionTablero s;
        auto t = s.TableroVisible();
        QWidget* filas = t->dxDBGrid1->Vista()->viewport();
        // No search has been made yet, so the double click falls on an empty view and must ask for
        // one. The messages are cleared after the real search, so the second half starts with an
        // empty record.
        DobleClicDelUsuario(filas, QPoint(40, 20));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Debe realizar una búsqueda"});
        QCOMPARE(AperturasDe("frmServiciosHistoriaConsulta"), 0);
        BuscarServicioTablero(*t, "1003", RelojSistema::Hoy());
        Pruebas::LimpiarGanchos();
        QVariantMap propiedades;
        // The script reads the properties while the window is open, as they may be out of reach
        // once the double click returns, and so it is registered before the click. The cast is
        // unchecked: it relies on the widget shown under this name being a Ventana.
        Plataforma::GanchoModal::Guionar("frmServiciosHistoriaConsulta", [&](QWidget* w) {
            for (const char* nombre : {"Empresa", "Servicio", "Fecha", "FueraLinea", "ServicioID"})
                propiedades[nombre] = static_cast<Ventana*>(w)->Leer(nombre);
        });
        QTreeView* vista = t->dxDBGrid1->Vista();
        // The current index may lie in a column that is hidden or scrolled out of view, whose
        // rectangle could not be clicked. Its sibling in the column found 40 pixels from the
        // view's left edge is in sight, so the centre of that cell falls on the focused row.
        const QRect fila =
            vista->visualRect(vista->currentIndex().siblingAtColumn(vista->header()->logicalIndexAt(40)));
        QVERIFY(fila.isValid());
        DobleClicDelUsuario(filas, fila.center());
        QCOMPARE(AperturasDe("frmServiciosHistoriaConsulta"), 1);
        QCOMPARE(propiedades.value("Servicio").toString(), QString("1003"));
        QCOMPARE(propiedades.value("Empresa").toString(), t->dxDBGrid1->ValorEnfocado("HD_Empresa").value());
        QCOMPARE(propiedades.value("Fecha").toString(), t->dxDBGrid1->ValorEnfocado("HD_FechaServicio").value());
        QCOMPARE(propiedades.value("FueraLinea").toBool(), false);
        QCOMPARE(propiedades.value("ServicioID").toString(), t->dxDBGrid1->ValorEnfocado("ID").value());
    }

    // Every side-bar item and popup entry of the supervisor reaches its routine and the window it opens.
    void cadaItemLlegaASuVentana_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("ventana");
        // Names starting with "mnu" are popup entries and the others side-bar items. Several share
        // a window: frmReintegrosPlantillasAsi serves the line, the pool and the service class,
        // among others. A row therefore proves that the window was reached, but not in which mode
        // it opened.
        const QList<QPair<QString, QString>> casos = {
            {"dxItemAsignacionMultiple", "frmMicrosSeleccionar"},
            {"dxItemAsignarPersonal", "frmChoferesAsignar2"},
            {"dxiPreasignarPersonal", "frmChoferesPreasignar"},
            {"dxIPersonalPreasignado", "frmServiciosPersonalPreasignado"},
            {"dxItemDiagramaServicios", "frmGrillaServicios"},
            {"dxItemDiagramaPersonal", "frmGrillaPersonal"},
            {"dxItemDiagramaUnidades", "frmGrillaUnidades"},
            {"dxItemComentariosHojaRuta", "frmServiciosComentarios"},
            {"dxItemComentarioBoletosEmbarque", "frmParadasBoletosComentarios"},
            {"dxItemComentarioBoletosTodos", "frmBoletoComentario"},
            {"dxIComentariosParadasTransportista", "frmParadasTranspComentBoletos"},
            {"dxCondicioneslegales", "frmBoletosRutinasCondicionesLegales"},
            {"dxItemServicioAdicional", "FrmServicioAdicional2"},
            {"dxItemServicioDesdoble", "frmServicioDesdoble"},
            {"dxItemServicioEventual", "frmServiciosEventual"},
            {"dxItemServicioReubicarPax", "frmServiciosRevolear2"},
            {"dxItemModificarInhabilitarParadas", "frmServiciosInhabilitarPNuevo"},
            {"dxItemServicioVacioLinea", "frmServiciosVaciosL"},
            {"dxItemServicioCopiarVacioLinea", "frmServiciosVaciosL"},
            {"dxItemServiciosFueraLinea", "frmServiciosFueraLinea2"},
            {"dxItemServiciosFueraLineaConsultar", "frmServiciosFueraLinea2"},
            {"dxiCopiarFueradeLinea", "frmServiciosFueraLineaCopiar"},
            {"dxFueraLineaParajeros", "frmServiciosFueraLineaPasajeros"},
            {"dxIPreVincularServicioCrear", "frmServiciosVincular"},
            {"dxIPreVincularServicioConsultar", "frmServiciosVincularModCon"},
            {"dxItemHistoricoServicio", "frmServiciosHistoriaConsulta"},
            {"dxItemInformeLibres", "frmServiciosDemanda"},
            {"dxItemInformeStock", "frmStock"},
            {"dxItemInformeOcupacionParadas", "frmServiciosParadasOcupacion"},
            {"dxItemInformeVencimientoTarjetasTacografo", "frmUnidadesTacografoVto"},
            {"dxItemInformeListaPaxInternacionales", "frmServiciosPasajerosInt"},
            {"dxiUbicacionPersonal", "frmUbicacionPersonalReporte"},
            {"dxiUbicacionUnidades", "frmUbicacionUnidadeslReporte"},
            {"dxListadoPasajerosCNRT", "frmListadoPasajerosCNRT"},
            {"dxListadoPasajerosCNRTONLINE", "frmListasCNRT"},
            {"dxUnidadesServVentaEstado", "frmUnidadesServVentaEstadosReporte"},
            {"dxListaPasajerosPBAExportar", "frmListasPasajerosPBA_Exportar"},
            {"dxItemModificarDescuentos", "frmServiciosFPagosDtos"},
            {"dxItemModificarHorasKmsPactados", "frmServiciosHorasKmsPactados"},
            {"dxItemModificarLinea", "frmReintegrosPlantillasAsi"},
            {"dxItemModificarPool", "frmReintegrosPlantillasAsi"},
            {"dxIRestriccionTramosCortos", "frmServiciosRestriccion"},
            {"dxItemModificarCaracteristicas", "frmReintegrosPlantillasAsi"},
            {"dxIPuntosAdicionales", "frmServiciosPuntosAdicionales"},
            {"dxIComisionServicioAgencia", "frmServiciosComisionAgencias"},
            {"dxIGruposServicios", "frmReintegrosPlantillasAsi"},
            {"dxITopeReservas", "frmServiciosTopeReservas"},
            {"dxIAgenciasTrafico", "frmAgenciasTrafico"},
            {"dxINotificacionPlataforma", "frmServiciosPlataformaNotificacion"},
            {"dxiHorasKmPactadosPorTramo", "frmEmpresasHorasKilometrosPactados"},
            {"dxIOrdenSalida", "frmServiciosOrdenSalidaAutomatico"},
            {"dxAsignarVuelta", "frmServiciosAsignarVuelta"},
            {"dxiTiposViandas", "frmAsignacionViandas"},
            {"dxIClaseServicio", "frmReintegrosPlantillasAsi"},
            {"dxPromocionesActivas", "frmServiciosPromociones"},
            {"dxTarifas", "frmServiciosTarifas"},
            {"dxDescuentos", "frmServiciosDescuentos"},
            {"dxTiposTarifa", "frmTiposTarifasAsi"},
            {"dxIViajesEspGenerarServicios", "frmViajesEspecialesPrincipal"},
            {"dxIViajesEspRegistrarEventos", "frmViajesEspecialesContratoServiciosEventos"},
            {"dxItemReintegroConsultar", "frmReintegrosServicio"},
            {"dxItemReintegroPlantillas", "frmReintegrosPlantillas"},
            {"dxItemModificarPlantillaReintegros", "frmReintegrosPlantillasAsi"},
            {"dxItemReintegrosParametros", "frmReintegroParametros"},
            {"dxiTiposDeConcepto", "frmConceptosTipos"},
            {"dxiPlantillasDeConcepto", "frmConceptosPlantillas"},
            {"dxiAsignarConceptosAServicios", "frmConceptosAsignarAServicios"},
            {"dxiAsignarConceptosAServiciosRapida", "frmConceptosAsignacionRapida"},
            {"dxItemEmbarcadosProcesar", "frmBoletosEmbarcados"},
            {"dxItemEmbarcadosInforme", "frmServiciosInformesEmbarcados"},
            {"dxIParametrosEmbarcados", "frmBoletosEmbarcadosParametros"},
            {"mnuPopComentarios", "frmServiciosComentarios"},
            {"mnuPopStock", "frmStock"},
            {"mnuPopListaInternacional", "frmServiciosPasajerosInt"},
            {"mnuPopUpLinea", "frmReintegrosPlantillasAsi"},
            {"mnuPopAdicional", "FrmServicioAdicional2"},
            {"mnuPopInhabilitar", "frmServiciosInhabilitarPNuevo"},
        };
        for (const auto& [item, ventana] : casos)
            QTest::newRow(qPrintable(item)) << item << ventana;
    }
    void cadaItemLlegaASuVentana()
    {
        QFETCH(QString, item);
        QFETCH(QString, ventana);
        SesionTablero s;
        s.Sql("UPDATE ServiciosEnVentaOpciones SET PermisoTarjetasTacografo = 1");
        // The off-line and pre-link commands refuse other rows: the service is made one.
        const QString dia = RelojSistema::Hoy().addDays(1).toString("yyyy-MM-dd");
        // Gives the id of a ZOL service on tomorrow's date. That day has to agree with the one
        // passed to BuscarServicioTablero below, or the service prepared here would not be the row
        // in the grid that the command acts on.
        const auto servicio = [&](const char* codigo) {
            return s.Valor(QString("SELECT ServicioId FROM Servicios WHERE Empresa = 'ZOL' AND Servicio = '%1' AND date(Fecha) = '%2'")
                               .arg(codigo, dia));
        };
        if (QStringList{"dxItemServiciosFueraLineaConsultar", "dxiCopiarFueradeLinea", "dxFueraLineaParajeros"}.contains(item))
            s.Sql("UPDATE Servicios SET Estado = 'FL' WHERE ServicioId = " + servicio("1003")
                  + "; INSERT OR REPLACE INTO ServiciosFueraLineaFormatos VALUES (" + servicio("1003") + ", '1')");
        if (item == "dxIPreVincularServicioConsultar")
            s.Sql("UPDATE Servicios SET VinculacionEstado = 'P', VinculadoId = " + servicio("1005") + " WHERE ServicioId = "
                  + servicio("1003"));
        // The international list opens for a route that crosses a border, the
        // boarding registration for a service that has arrived.
        if (ventana == u"frmServiciosPasajerosInt")
            s.Sql("UPDATE Paradas SET Pais = 'Chile' WHERE Parada = (SELECT rp.Parada FROM Servicios x JOIN "
                  "RecorridosParadas rp ON rp.Recorrido = x.Recorrido WHERE x.Empresa = 'ZOL' AND x.Servicio = '1003' "
                  "ORDER BY rp.Orden DESC LIMIT 1)");
        if (ventana == u"frmBoletosEmbarcados")
            s.Sql("UPDATE Servicios SET Llegada = " + Pruebas::AhoraSql(0, -1) + " WHERE Empresa = 'ZOL' AND Servicio = '1003'");
        auto t = s.TableroVisible();
        BuscarServicioTablero(*t, "1003", RelojSistema::Hoy().addDays(1));
        QCOMPARE(t->dxDBGrid1->CantidadFilas(), 1);
        const QString id = t->dxDBGrid1->ValorEnfocado("ID").value();
        s.Sql("DELETE FROM ServiciosButacasEnVenta WHERE ServicioId = " + id + "; DELETE FROM ServiciosBloqueos");
        s.Sql("UPDATE Servicios SET InfoPlantilla = 'A1' WHERE ServicioId = " + id);
        // Whatever the preparation and the search showed or opened is dropped here, so that the
        // count at the end belongs to the item alone.
        Pruebas::LimpiarGanchos();
        VentanaPendiente::Limpiar();
        if (item.startsWith("mnu")) {
            QAction* entrada = t->MenuItem(item);
            QVERIFY(entrada && entrada->isVisible() && entrada->isEnabled());
            entrada->trigger();
        } else {
            bool enlazado = false;
            // The item is pressed through its link in the bar and not by calling its routine, so
            // an item pruned from the bar fails too. The loop stops at the first group that has
            // it; the second link of an item in two groups is not pressed.
            for (int g = 0; g < t->dxSideBar1->CantidadGrupos() && !enlazado; ++g) {
                const int enlace = t->dxSideBar1->Enlaces(g).indexOf(item);
                if (enlace >= 0) {
                    t->dxSideBar1->PulsarEnlace(g, enlace);
                    enlazado = true;
                }
            }
            QVERIFY2(enlazado, qPrintable(item));
        }
        // On failure the text lists the windows that did open and the messages shown, which tells
        // a wrong window from a refusal.
        QVERIFY2(AperturasDe(ventana) >= 1,
                 qPrintable(item + ": " + Plataforma::GanchoModal::Abiertas().join(",") + " / " + Pruebas::TextosMostrados().join("|")));
    }

    // The refusals of the sales and attribute commands by the service's state.
    void losComandosRechazanPorEstado_data()
    {
        // An empty mensaje means that the command must accept the service in that state. The last
        // two rows are such cases, so commands that refused whatever they were given would not
        // pass the table.
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("estado");
        QTest::addColumn<QString>("mensaje");
        const QString se = "No se puede realizar esta operación con servicios eliminados";
        QTest::newRow("tope fuera de linea") << "dxITopeReservas" << "FL"
                                             << "No se puede asignar Tope de Reserva a un servicio fuera de línea";
        QTest::newRow("tope eliminado") << "dxITopeReservas" << "SE" << se;
        QTest::newRow("puntos fuera de linea") << "dxIPuntosAdicionales" << "FL"
                                               << "No se puede asignar Puntos adicionales a un servicio fuera de línea";
        QTest::newRow("comisiones fuera de linea") << "dxIComisionServicioAgencia" << "FL"
                                                   << "No se pueden asignar Comisiones a un servicio fuera de línea";
        QTest::newRow("formas de pago vacio de linea") << "dxItemModificarDescuentos" << "VL"
                                                       << "No se puede promocionar a un servicio vacío de línea";
        QTest::newRow("prioridad fuera de linea") << "dxIPriorizarServiciosVenta" << "FL"
                                                  << "No se puede asignar Priorizar a un servicio fuera de línea";
        QTest::newRow("grupo fuera de linea") << "dxIGruposServicios" << "FL"
                                              << "No se puede asignar Grupo de Servicio a un servicio fuera de línea";
        QTest::newRow("clase eliminado") << "dxIClaseServicio" << "SE" << se;
        QTest::newRow("pool fuera de linea") << "dxItemModificarPool" << "FL"
                                             << "No se puede asignar pool a un servicio fuera de línea";
        QTest::newRow("orden de salida fuera de linea") << "dxIOrdenSalida" << "FL"
                                                        << "No se puede asignar Orden de Salida a un servicio fuera de línea";
        QTest::newRow("viandas vacio de linea") << "dxiTiposViandas" << "VL"
                                                << "El Servicio esta Vacío de Línea,no se permite asignar Tipos de Viandas";
        QTest::newRow("horas pactadas eliminado") << "dxItemModificarHorasKmsPactados" << "SE" << se;
        QTest::newRow("tarifas no rechaza") << "dxTarifas" << "SE" << "";
        QTest::newRow("linea acepta fuera de linea") << "dxItemModificarLinea" << "FL" << "";
    }
    void losComandosRechazanPorEstado()
    {
        QFETCH(QString, item);
        QFETCH(QString, estado);
        QFETCH(QString, mensaje);
        SesionTablero s;
        auto t = s.TableroVisible();
        BuscarServicioTablero(*t, "1003", RelojSistema::Hoy().addDays(1));
        // The first search supplies the id of the service to change. The second brings the new
        // state into the grid, whose row would otherwise still carry the state read before the
        // update.
        s.Sql("UPDATE Servicios SET Estado = '" + estado + "' WHERE ServicioId = " + t->dxDBGrid1->ValorEnfocado("ID").value());
        t->BuscarServicios();
        Pruebas::LimpiarGanchos();
        VentanaPendiente::Limpiar();
        t->EjecutarItem(item);
        QCOMPARE(Pruebas::TextosMostrados(), mensaje.isEmpty() ? QStringList{} : QStringList{mensaje});
        // A refusal and an opening exclude each other: with a message no window may have opened,
        // and without one there must be at least one opening.
        QCOMPARE(VentanaPendiente::Aperturas().isEmpty(), !mensaje.isEmpty());
    }

    void laPrioridadSeDaYSeQuitaConSuHistoria()
    {
        SesionTablero s;
        auto t = s.TableroVisible();
        BuscarServicioTablero(*t, "1003", RelojSistema::Hoy().addDays(1));
        const QString id = t->dxDBGrid1->ValorEnfocado("ID").value();
        // Starts from a known 0, whatever the demo data holds, and searches again so that the
        // board's row agrees with the table.
        s.Sql("UPDATE Servicios SET Prioritario = 0 WHERE ServicioId = " + id);
        t->BuscarServicios();
        Pruebas::LimpiarGanchos();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        t->PriorizarServicioVenta();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"¿Está seguro de priorizar para la venta el servicio 1003?"});
        QCOMPARE(s.Valor("SELECT Prioritario FROM Servicios WHERE ServicioId = " + id), QString("1"));
        Pruebas::LimpiarGanchos();
        // The question now speaks of removing the priority, so the board knows of the change it
        // has just made without a new search by the test. With No the stored value has to stay at
        // 1.
        Plataforma::GanchoMensajes::Responder(vb::vbNo);
        t->PriorizarServicioVenta();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"¿Está seguro de quitar la prioridad para la venta al servicio 1003?"});
        QCOMPARE(s.Valor("SELECT Prioritario FROM Servicios WHERE ServicioId = " + id), QString("1"));
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        t->PriorizarServicioVenta();
        QCOMPARE(s.Valor("SELECT Prioritario FROM Servicios WHERE ServicioId = " + id), QString("0"));
        // An accepted change leaves one entry, PR on giving the priority and RP on removing it.
        // The No between them must leave none, or a third entry would show up in the list.
        QCOMPARE(s.Valor("SELECT group_concat(Tipo, ',') FROM ServiciosHistoria WHERE ServicioId = " + id + s.HistoriaNueva()), QString("PR,RP"));
    }
};
ZOLM_PRUEBA(PruebaTableroComandos)
#include "tst_TableroComandos.moc"
