// The board's four doors to its commands: the side bar, the popup menu of
// the grid, the Ctrl keys and the grid's double click; and the history
// command. What each item shows and starts is one table; rights settle the
// side bar and the menu once, when the board loads.

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <functional>

#include "ComandoTablero.h"
#include "frmServiciosEnVenta.h"
#include "platform/CuadroCombo.h"
#include "platform/GrillaDatos.h"
#include "platform/Modal.h"
#include "ui/ConjuntoPermisos.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Reportes.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmServiciosEnVenta_ComandosInterno {

// The removal mark pruning leaves in an item's user data.
constexpr int kMarcaRemover = 999;

using Comando = std::function<void(frmServiciosEnVenta&)>;

// When an item stays: a hidden button enabled (either of two), a right
// asked by name, the tachograph switch, or always.
struct Regla {
    // EvaluarPermisoItem switches on this value. Its result starts as "stays", so a new kind
    // without its own case there would leave the item in the bar for everybody.
    enum Tipo { Boton, PorNombre, Tacografo, Siempre } tipo;
    // Read for Boton as a hidden button's name and for PorNombre as a right's name. It stays null
    // for Tacografo and Siempre, which ask for no name.
    const char* uno = nullptr;
    // An alternative that only Boton rules read; null means there is none. dxPromocionesActivas
    // uses it, so either the "Modificar" or the "Consultar" button is enough to keep the item.
    const char* otro = nullptr;
};
// These two helpers let a table row read as its rule. The enumerators of the same names live
// inside Regla, so Regla::Boton and the function Boton do not clash.
Regla Boton(const char* b, const char* otro = nullptr) { return {Regla::Boton, b, otro}; }
Regla PorNombre(const char* p) { return {Regla::PorNombre, p}; }

// One row ties a bar item to its caption, its rule and its command. The popup menu and the Ctrl
// keys hold no commands of their own for these actions; they name a row here, so a changed command
// changes for every door that names it.
struct DefinicionItem {
    // This is the key by which Grupos(), Entradas() and Atajos() refer to the item. Renaming it
    // means renaming it in those tables too, because a name that is not found simply runs nothing.
    const char* Nombre;
    const char* Titulo;
    // The large and small numbers are kept apart because one cannot be derived from the other:
    // dxiPreasignarPersonal has 54 and 53, dxItemServicioVacioLinea has 14 and 67.
    int Grande;
    int Chico;
    // Read only while the bar is pruned. The popup menu and the Ctrl keys carry their own
    // condition, which may differ: dxItemAsignarUnidades stays by the right "Asignar Micros",
    // while Ctrl+U asks for the button cmdAsignarUnidades.
    Regla Mostrar;
    // The board arrives as an argument at the time of the call, so the shared static table holds
    // no pointer to a window and serves any number of open boards.
    Comando Ejecutar;
    const char* Ayuda = "";
};

// Turns a board method into a table command. It accepts only non-const methods that take nothing
// and return void; a method with an argument needs a lambda in its row, as
// EditarServicioFueraLinea(true) and (false) have.
template <void (frmServiciosEnVenta::*M)()>
Comando C()
{
    // The method is a template argument and not a captured value, so the lambda has no state and
    // each method gets its own instance of C.
    return [](frmServiciosEnVenta& t) { (t.*M)(); };
}

// Builds the command for the pre-link operations that share one method and differ by a mode
// letter: "M" and "C" leave the grid as it is, "V" and "B" also search again.
Comando PreVinculacion(const char* modo, bool buscar)
{
    // The pointer is captured, not the text, so modo has to live as long as the table does. String
    // literals do; the buffer of a temporary string would not.
    return [modo, buscar](frmServiciosEnVenta& t) {
        t.OperarPreVinculacion(QLatin1String(modo));
        // The new search comes after the operation returns, so that it can pick up what the
        // operation changed. "Vincular" and "Desvincular" pass true here.
        if (buscar)
            t.BuscarServicios();
    };
}

using T = frmServiciosEnVenta;

// The items of the side bar, in the bar's collection order.
const QList<DefinicionItem>& Items()
{
    // Built on the first call and constant from then on, which is why BuscarItem may hand out
    // pointers into it. Names must be unique, since the first match wins. A new row also needs a
    // link in Grupos() to appear under a group. The "(Ctrl+…)" in a caption is plain text; the key
    // itself works through Atajos(). The source is read as UTF-8, so captions may carry accents.
    static const QList<DefinicionItem> items = {
        // Asignar
        {"dxItemAsignarUnidades", "Asignar Unidades (Ctrl+U) ", 1, 1, PorNombre("Asignar Micros"), C<&T::AsignarUnidades>()},
        {"dxItemAsignacionMultiple", "Asignación Múltiple de Unidades (Ctrl+M)", 87, 87, Boton("cmdUnidadesMultiple"),
         C<&T::AsignacionMultipleUnidades>()},
        {"dxItemDesasignarUnidad", "Desasignar Unidades", 2, 2, Boton("cmdAsignarUnidades"), C<&T::DesasignarUnidad>()},
        {"dxItemAsignarPersonal", "Asignar Personal (Ctrl+P) ", 0, 0, Boton("cmdAsignarConductores"), C<&T::AsignarPersonal>()},
        {"dxiPreasignarPersonal", "Preasignar Personal", 54, 53, Boton("cmdPreasignarPersonal"), C<&T::PreasignarPersonal>()},
        {"dxIPersonalPreasignado", "Personal Preasignado", 55, 54, Boton("cmdPersonalPreasignado"),
         C<&T::AdministrarPersonalPreasignado>()},
        // Diagramas
        {"dxItemDiagramaServicios", "Servicios", 3, 3, Boton("cmdPlanilla"), C<&T::DiagramaServicios>()},
        {"dxItemDiagramaPersonal", "Personal", 4, 4, Boton("cmdPlanilla"), C<&T::DiagramaPersonal>()},
        {"dxItemDiagramaUnidades", "Unidades", 5, 5, Boton("cmdPlanilla"), C<&T::DiagramaUnidades>()},
        // Comentarios
        {"dxItemComentariosHojaRuta", "A Hoja de Ruta", 6, 6, Boton("cmdComentarios"), C<&T::ComentariosHojaRuta>()},
        {"dxItemComentarioBoletosEmbarque", "A Boletos según Embarque", 9, 9, Boton("cmdComentarios"),
         C<&T::ComentariosBoletosEmbarque>()},
        {"dxItemComentarioBoletosDesembarque", "A Boletos según Desembarque", 7, 7, Boton("cmdComentarios"),
         C<&T::ComentariosBoletosDesembarque>()},
        {"dxItemComentarioBoletosTodos", "A todos los Boletos", 8, 8, Boton("cmdComentarios"), C<&T::ComentariosBoletosTodos>()},
        {"dxIComentariosParadasTransportista", "A Paradas por Transportista", 48, 46, Boton("cmdComentariosParadaTransportista"),
         C<&T::ComentariosParadasTransportista>()},
        {"dxCondicioneslegales", "Condiciones legales", 89, 89, Boton("cmdComentariosCondicionesLegales"),
         C<&T::CondicionesLegales>()},
        // Servicios
        {"dxItemServicioAdicional", "Adicional (Ctrl+A) ", 10, 10, Boton("B_AdiSer"), C<&T::CrearServicioAdicional>()},
        {"dxItemServicioDesdoble", "Desdoble (Ctrl+D) ", 11, 11, Boton("B_DesSer"), C<&T::DesdoblarServicio>()},
        {"dxItemServicioEventual", "Eventual (Ctrl+E) ", 12, 12, Boton("cmdServicioEventual"), C<&T::CrearServicioEventual>()},
        {"dxItemServicioReubicarPax", "Reubicar Pasajeros (Ctrl+R) ", 13, 13, Boton("cmdRevolear"), C<&T::ReubicarPasajeros>()},
        {"dxItemModificarInhabilitarParadas", "Inhabilitar Paradas (Ctrl+I) ", 24, 24, Boton("cmdModifInhabilitar"),
         C<&T::InhabilitarParadas>()},
        {"dxItemServicioVacioLinea", "Vacío de Línea (Ctrl+L) ", 14, 67, Boton("cmdPermisosServiciosVacioLinea"),
         C<&T::CrearVacioLinea>()},
        {"dxVacioIda", "Vacíos de Línea Ida", 67, 1, Boton("cmdPermisosServiciosVacioLinea"), C<&T::CrearVacioIda>()},
        {"dxItemServicioCopiarVacioLinea", "Copiar Vacío de Línea", 69, 66, Boton("cmdVacioLineaCopiar"),
         C<&T::CopiarVacioLinea>()},
        {"dxItemServicioVacioLineaEliminar", "Eliminar Vacío de Línea", 15, 15, Boton("cmdPermisosServiciosEliminarVL"),
         C<&T::EliminarVacioLinea>()},
        {"dxItemServiciosFueraLinea", "Servicios Fuera de Línea (Crear) ", 42, 42, Boton("cmdFueraLineaCrear"),
         [](T& t) { t.EditarServicioFueraLinea(true); }},
        {"dxItemServiciosFueraLineaModificar", "Servicios Fuera de Línea (Modificar)", 42, 42, Boton("cmdFueraLineaModificar"),
         [](T& t) { t.EditarServicioFueraLinea(false); }},
        {"dxItemServiciosFueraLineaConsultar", "Servicios Fuera de Línea (Consultar)", 42, 42, Boton("cmdFueraLineaConsultar"),
         C<&T::ConsultarServicioFueraLinea>()},
        {"dxiCopiarFueradeLinea", "Servicios Fuera de Línea (Copiar)", 58, 57, Boton("cmdFueraLineaCopiar"),
         C<&T::CopiarServicioFueraLinea>()},
        {"dxFueraLineaEliminar", "Servicios Fuera de Línea (Eliminar)", 43, 43, Boton("cmdFueraLineaEliminar"),
         C<&T::EliminarServicioFueraLinea>()},
        {"dxFueraLineaParajeros", "Servicios Fuera de Linea (Pasajeros)", 52, 52, Boton("cmdFueraLineaPasajeros"),
         C<&T::PasajerosServicioFueraLinea>()},
        {"dxIPreVincularServicioCrear", "Pre-Vincular Servicio (Crear)", 79, 79, PorNombre("Pre-Vinculación Servicios (Crear)"),
         C<&T::PreVincularServicio>()},
        {"dxIPreVincularServicioModificar", "Pre-Vincular Servicio (Modificar)", 82, 82,
         PorNombre("Pre-Vinculación Servicios (Modificar)"), PreVinculacion("M", false)},
        {"dxIPreVincularServicioConsultar", "Pre-Vincular Servicio (Consultar)", 83, 83,
         PorNombre("Pre-Vinculación Servicios (Consultar)"), PreVinculacion("C", false)},
        {"dxIPreVincularServicioVincular", "Pre-Vincular Servicio (Vincular)", 80, 80,
         PorNombre("Pre-Vinculación Servicios (Vincular)"), PreVinculacion("V", true)},
        {"dxIPreVincularServicioDesvincular", "Pre-Vincular Servicio (Desvincular)", 81, 81,
         PorNombre("Pre-Vinculación Servicios (Desvincular)"), PreVinculacion("B", true)},
        // Informes
        {"dxItemInformeAuditoriaCambios", "Auditoria de Cambios", 16, 16, Boton("cmdInformes"), C<&T::InformeAuditoriaCambios>()},
        {"dxItemHistoricoServicio", "Historico de Servicio", 41, 41, Boton("cmdInformeHistoricoServicio"),
         C<&T::ConsultarHistoriaServicio>()},
        {"dxItemInformeLibres", "Libres", 17, 17, Boton("cmdInformes"), C<&T::InformeLibres>()},
        {"dxItemInformeStock", "Stock", 18, 18, Boton("cmdInformes"), C<&T::InformeStock>()},
        {"dxItemInformeOcupacionParadas", "Ocupación de Paradas", 19, 19, Boton("cmdInformes"), C<&T::InformeOcupacionParadas>()},
        {"dxItemInformeVencimientoTarjetasTacografo", "Vencimiento Tarjetas Tacógrafo", 20, 20, {Regla::Tacografo},
         C<&T::InformeVencimientoTarjetasTacografo>()},
        {"dxItemInformeListaPaxInternacionales", "Lista de Pax Internacionales", 21, 21, Boton("cmdPasajerosInternacionales"),
         C<&T::ListaPasajerosInternacionales>()},
        {"dxiReportePlataformas", "Reporte de Plataformas Notificadas", 51, 50, Boton("cmdInformePlatafNotif"),
         C<&T::ImprimirReportePlataformas>()},
        {"dxiUbicacionPersonal", "Ubicación de Personal", 57, 56, Boton("cmdInformeUbicacionPersonal"),
         C<&T::InformeUbicacionPersonal>(), "Ubicación de Personal"},
        {"dxiUbicacionUnidades", "Ubicación de Unidades", 61, 60, Boton("cmdInformeUbicacionUnidades"),
         C<&T::InformeUbicacionUnidades>(), "Ubicación de Unidades"},
        {"dxListadoPasajerosCNRT", "Exportar Listas de Pasajeros CNRT", 8, 71, Boton("cmdCNRTListas_Exportar"),
         C<&T::ExportarListasPasajerosCNRT>()},
        {"dxListadoPasajerosCNRTONLINE", "Gestión Listas de Pasajeros CNRT", 72, 72, Boton("cmdCNRTListas_Gestion"),
         C<&T::GestionarListasCNRT>()},
        {"dxUnidadesServVentaEstado", "Unidades por Serv. en Venta y Estado", 90, 90, Boton("cmdReporteUnidades"),
         C<&T::InformeUnidadesServVentaEstados>()},
        {"dxListaPasajerosPBAExportar", "Exportar Lista Pasajeros PBA", 8, 71, Boton("cmdPBAListasPax_Exportar"),
         C<&T::ExportarListaPasajerosPBA>()},
        // Modificar
        {"dxItemModificarEstado", "Estado", 22, 22, Boton("cmdModifEstado"), C<&T::CambiarEstadoServicio>()},
        {"dxModificarEstadosMasivo", "Modificar Estados Masivo", 88, 88, Boton("cmdModificarEstadosMasivo"),
         C<&T::CambiarEstadosMasivo>()},
        {"dxItemModificarDescuentos", "Descuentos / Formas Pago", 23, 23, Boton("cmdModifPromocion"),
         C<&T::ModificarFormasPagoDescuentos>()},
        {"dxItemModificarTipoServicio", "Tipo Servicio / Empresa Transportadora", 25, 25, Boton("CmdModifTipo"),
         C<&T::ModificarTipoServicio>()},
        {"dxItemModificarHorasKmsPactados", "Horas / Kms. Pactados", 26, 26, Boton("cmdModifHoras"),
         C<&T::ModificarHorasKmsPactados>()},
        {"dxItemModificarLinea", "Línea", 27, 27, Boton("cmdPermisosModificarLinea"), C<&T::ModificarLinea>()},
        {"dxItemModificarPool", "Pool", 29, 29, Boton("cmdPermisosModificarPool"), C<&T::ModificarPool>()},
        {"dxItemModificarCaracteristicas", "Características Servicio", 38, 38, Boton("cmdPermisoModificarInformacionPlantilla"),
         C<&T::ModificarCaracteristicas>()},
        {"dxIPuntosAdicionales", "Puntos Adicionales para Pasajeros Frecuentes", 44, 44, Boton("cmdPuntosAdicionalesServicios"),
         C<&T::AsignarPuntosAdicionales>()},
        {"dxIComisionServicioAgencia", "Comisiones por Servicio/Agencia", 45, 45, Boton("cmdComisionServicioAgencia"),
         C<&T::AsignarComisionesAgencias>()},
        {"dxIGruposServicios", "Grupo de Servicio", 46, 48, Boton("CmdGruposServicios"), C<&T::ModificarGruposServicios>()},
        {"dxITopeReservas", "Tope de Reservas", 47, 49, Boton("cmdTopeReservas"), C<&T::ModificarTopeReservas>()},
        {"dxIRestriccionTramosCortos", "Restricción de Tramos Cortos", 24, 24, Boton("cmdRestriccionTramosCortos"),
         C<&T::RestringirTramosCortos>()},
        {"dxIPriorizarServiciosVenta", "Priorizar Servicios a la Venta", 49, 47, Boton("cmdPriorizarServiciosVenta"),
         C<&T::PriorizarServicioVenta>()},
        {"dxIAgenciasTrafico", "Asignar Agencias de Trafico", 50, 51, Boton("cmdAgenciaTrafico"), C<&T::AsignarAgenciasTrafico>()},
        {"dxINotificacionPlataforma", "Ingreso/Egreso a Plataforma", 51, 50, Boton("cmdNotificacionPlataforma"),
         C<&T::NotificarPlataforma>()},
        {"dxiHorasKmPactadosPorTramo", "Horas / Km Pactados por Tramo", 56, 55, Boton("cmdHorasKmPactadosTramo"),
         C<&T::HorasKmPactadosPorTramo>()},
        {"dxIOrdenSalida", "Orden de Salida", 59, 58, Boton("cmdOrdenSalida"), C<&T::ModificarOrdenSalida>()},
        {"dxAsignarVuelta", "Asignar Vuelta", 60, 59, Boton("cmdAsignarVuelta"), C<&T::AsignarVuelta>()},
        {"dxiTiposViandas", "Tipos de Viandas", 68, 69, Boton("cmdViandasTipos"), C<&T::AsignarTiposViandas>(), "Tipos De Viandas"},
        {"dxIClaseServicio", "Clase de Servicio", 70, 68, Boton("cmdPermisoModificarClase"), C<&T::ModificarClaseServicio>(),
         "Clase de Servicio"},
        // Gestión Comercial
        {"dxPromocionesActivas", "Promociones Activas", 74, 73, Boton("cmdPromocionesActivasModificar", "cmdPromocionesActivasConsultar"),
         C<&T::AbrirPromocionesActivas>()},
        {"dxTarifas", "Tarifas", 73, 75, Boton("cmdTarifasServicios"), C<&T::ConsultarTarifas>()},
        {"dxPromociones", "Promociones", 76, 76, Boton("cmdPromociones"), C<&T::ConsultarPromociones>()},
        {"dxDescuentos", "Descuentos", 77, 77, Boton("cmdDescuentosServiciosModificar", "cmdDescuentosServiciosConsultar"),
         C<&T::AbrirDescuentos>()},
        {"dxTiposTarifa", "Tipos de Tarifa", 78, 78, Boton("cmdModificarTiposTarifa", "cmdConsultarTiposTarifa"),
         C<&T::AsignarTiposTarifa>()},
        // Viajes Especiales
        {"dxIViajesEspGenerarServicios", "Generar Servicios", 84, 84, Boton("cmdPermisoViajesEspGenerarServicios"),
         C<&T::AbrirViajesEspeciales>()},
        {"dxIViajesEspRegistrarEventos", "Registrar Eventos", 85, 85, Boton("cmdPermisoViajesEspRegistrarEventos"),
         C<&T::RegistrarEventosViajesEspeciales>()},
        // Reintegros
        {"dxItemReintegroAsignar", "Asignar (Ctrl+G) ", 31, 31, Boton("cmdVales"), C<&T::AsignarReintegros>()},
        {"dxItemReintegroConsultar", "Consultar", 32, 32, Boton("cmdVales"), C<&T::ConsultarReintegros>()},
        {"dxItemReintegroPlantillas", "Plantillas", 33, 33, Boton("cmdVales"), C<&T::PlantillasReintegros>()},
        {"dxItemModificarPlantillaReintegros", "Plantilla Reintegros", 30, 30, Boton("cmdPermisosModificarPlantillaReintegros"),
         C<&T::ModificarPlantillaReintegros>()},
        {"dxItemReintegrosParametros", "Parámetros", 31, 31, Boton("cmdPermisosModificarParametrosReintegros"),
         C<&T::ParametrosReintegros>()},
        {"dxISimulacionDeReintegros", "Simulación de Reintegros", 32, 32, Boton("cmdVales"), C<&T::SimularReintegros>()},
        // Conceptos
        {"dxiTiposDeConcepto", "Tipos de Conceptos", 62, 60, PorNombre("Tipos de Conceptos"), C<&T::TiposConceptos>()},
        {"dxiPlantillasDeConcepto", "Plantillas de Conceptos", 63, 61, PorNombre("Plantillas de Conceptos"),
         C<&T::PlantillasConceptos>()},
        {"dxiAsignarConceptosAServicios", "Asignar Conceptos a Servicios", 64, 62, PorNombre("Asignar Conceptos a Servicios"),
         C<&T::AsignarConceptosServicio>(), "Asignar Conceptos a Servicios"},
        {"dxiAsignarConceptosAServiciosRapida", "Asignación Rápida de Conceptos", 65, 63, PorNombre("Asignación Rápida de Conceptos"),
         C<&T::AsignacionRapidaConceptos>(), "Asignación Rápida de Conceptos"},
        // Embarcados
        {"dxItemEmbarcadosProcesar", "Procesar", 39, 39, Boton("cmdPermisoEmbarcados"), C<&T::ProcesarEmbarcados>()},
        {"dxItemEmbarcadosInforme", "Informe", 40, 40, Boton("cmdPermisoEmbarcados"), C<&T::InformeEmbarcados>()},
        {"dxIParametrosEmbarcados", "Parametros", 53, 53, Boton("cmdParametrosEmbarcados"), C<&T::ParametrosEmbarcados>()},
        // Imprimir
        {"dxItemImprimirHojaRuta", "Hoja de Ruta", 34, 34, Boton("B_HojRut"), C<&T::ImprimirHojaRutaServicio>()},
        {"dxItemImprimirReporteVertical", "Reporte Vertical", 36, 36, Boton("cmdImprimir"),
         [](T& t) { t.ImprimirReporteServicios(true); }},
        {"dxItemImprimirReporteHorizontal", "Reporte Horizontal", 37, 37, Boton("cmdImprimir"),
         [](T& t) { t.ImprimirReporteServicios(false); }},
        {"dxItemImprimirInformeRG551", "Informe RG 551/2014", 71, 70, Boton("cmdImprimirInformeRG551"),
         C<&T::ImprimirInformeRG551>()},
        {"dxImprimirListadoCNRT", "Lista de Pasajeros CNRT", 72, 72, Boton("cmdCNRTListas_Imprimir"), C<&T::ImprimirListaCNRT>()},
        {"dxExportarGrilla", "Exportar Grilla", 86, 86, {Regla::Siempre}, C<&T::ExportarGrillaExcel>()},
    };
    return items;
}

// A group owns no items, it only names them. That lets one item be linked from several groups and
// lets the order of links differ from the order of Items().
struct DefinicionGrupo {
    const char* Nombre;
    const char* Titulo;
    // Each string must equal a Nombre in Items(). The compiler does not check this, so a typing
    // error shows up only when the board runs.
    QStringList Enlaces;
};

// The groups in the order shown, each with its links in order.
const QList<DefinicionGrupo>& Grupos()
{
    // dxItemModificarHorasKmsPactados is linked twice, under "Modificar" and under "Conceptos". It
    // is still one item with one rule, so losing cmdModifHoras takes it out of consideration for
    // both groups.
    static const QList<DefinicionGrupo> grupos = {
        {"dxGroup1", "Asignar",
         {"dxItemAsignarUnidades", "dxItemAsignacionMultiple", "dxItemDesasignarUnidad", "dxItemAsignarPersonal",
          "dxiPreasignarPersonal", "dxIPersonalPreasignado"}},
        {"dxGroupDiagrama", "Diagramas", {"dxItemDiagramaServicios", "dxItemDiagramaPersonal", "dxItemDiagramaUnidades"}},
        {"dxGroup2", "Comentarios",
         {"dxItemComentariosHojaRuta", "dxItemComentarioBoletosEmbarque", "dxItemComentarioBoletosDesembarque",
          "dxItemComentarioBoletosTodos", "dxIComentariosParadasTransportista", "dxCondicioneslegales"}},
        {"dxGroupServicios", "Servicios",
         {"dxItemServicioAdicional", "dxItemServicioDesdoble", "dxItemServicioEventual", "dxItemServicioReubicarPax",
          "dxItemModificarInhabilitarParadas", "dxItemServicioVacioLinea", "dxVacioIda", "dxItemServicioCopiarVacioLinea",
          "dxItemServicioVacioLineaEliminar", "dxItemServiciosFueraLinea", "dxItemServiciosFueraLineaModificar",
          "dxItemServiciosFueraLineaConsultar", "dxiCopiarFueradeLinea", "dxFueraLineaEliminar", "dxFueraLineaParajeros",
          "dxIPreVincularServicioCrear", "dxIPreVincularServicioModificar", "dxIPreVincularServicioConsultar",
          "dxIPreVincularServicioVincular", "dxIPreVincularServicioDesvincular"}},
        {"dxGroup3", "Informes",
         {"dxItemInformeAuditoriaCambios", "dxItemHistoricoServicio", "dxItemInformeLibres", "dxItemInformeStock",
          "dxItemInformeOcupacionParadas", "dxItemInformeVencimientoTarjetasTacografo", "dxItemInformeListaPaxInternacionales",
          "dxiReportePlataformas", "dxiUbicacionPersonal", "dxiUbicacionUnidades", "dxListadoPasajerosCNRT",
          "dxListadoPasajerosCNRTONLINE", "dxUnidadesServVentaEstado", "dxListaPasajerosPBAExportar"}},
        {"dxGroupModificar", "Modificar",
         {"dxItemModificarEstado", "dxModificarEstadosMasivo", "dxItemModificarDescuentos", "dxItemModificarTipoServicio",
          "dxItemModificarHorasKmsPactados", "dxItemModificarLinea", "dxItemModificarPool", "dxItemModificarCaracteristicas",
          "dxIPuntosAdicionales", "dxIComisionServicioAgencia", "dxIGruposServicios", "dxITopeReservas",
          "dxIRestriccionTramosCortos",
          "dxIPriorizarServiciosVenta", "dxIAgenciasTrafico", "dxINotificacionPlataforma", "dxiHorasKmPactadosPorTramo",
          "dxIOrdenSalida", "dxAsignarVuelta", "dxiTiposViandas", "dxIClaseServicio"}},
        {"dxGroup7", "Gestión Comercial", {"dxPromocionesActivas", "dxTarifas", "dxPromociones", "dxDescuentos", "dxTiposTarifa"}},
        {"dxGroup8", "Viajes Especiales", {"dxIViajesEspGenerarServicios", "dxIViajesEspRegistrarEventos"}},
        {"dxGroup5", "Reintegros",
         {"dxItemReintegroAsignar", "dxItemReintegroConsultar", "dxItemReintegroPlantillas", "dxItemModificarPlantillaReintegros",
          "dxItemReintegrosParametros", "dxISimulacionDeReintegros"}},
        {"dxGroup6", "Conceptos",
         {"dxiTiposDeConcepto", "dxiPlantillasDeConcepto", "dxiAsignarConceptosAServicios", "dxiAsignarConceptosAServiciosRapida",
          "dxItemModificarHorasKmsPactados"}},
        {"dxGroup4", "Embarcados", {"dxItemEmbarcadosProcesar", "dxItemEmbarcadosInforme", "dxIParametrosEmbarcados"}},
        {"dxGroupImprimir", "Imprimir",
         {"dxItemImprimirHojaRuta", "dxItemImprimirReporteVertical", "dxItemImprimirReporteHorizontal",
          "dxItemImprimirInformeRG551", "dxImprimirListadoCNRT", "dxExportarGrilla"}},
    };
    return grupos;
}

// Walks the table from the start and compares names as Latin-1, which is enough because item names
// are plain ASCII. The pointer stays valid until the program ends; callers must be ready for null
// when the name is unknown.
const DefinicionItem* BuscarItem(const QString& nombre)
{
    for (const DefinicionItem& d : Items())
        if (QLatin1String(d.Nombre) == nombre)
            return &d;
    return nullptr;
}

// The popup menu: entry, caption, shortcut shown, the button that enables it
// ("" always, "*" a right asked by name "Informes"), exempt from the rights,
// the side-bar item whose command it runs, the submenu it belongs to.
struct DefinicionEntrada {
    // Becomes the action's object name, by which MenuItem finds it again. ConfigurarMenuContextual
    // spells many of these names out, so a rename here must be followed there.
    const char* Nombre;
    // "-" makes the row a separator. In other captions "&" marks the letter that picks the entry
    // from the keyboard while the menu is open.
    const char* Titulo;
    // Text for display only. The key press is handled in EjecutarAtajoTeclado, so a shortcut
    // written here does nothing without a row in Atajos().
    const char* Atajo;
    // Decides whether the entry is enabled, and through that whether it is shown. It is separate
    // from the rule of the side-bar item, so a change of rights for one command may have to be
    // made in both tables.
    const char* Boton;
    // Puts a property on the action when the menu is built. ConfigurarMenuContextual does not look
    // at it: mnuPopAsignarUnidades is exempt and is still enabled by its button
    // cmdAsignarUnidades.
    bool Exenta;
    // Empty has three meanings, told apart in CrearMenuContextual: a separator, the title of a
    // submenu when the row is at top level, or, inside a submenu, an entry connected by hand.
    const char* Item;
    // Null puts the entry at the top level. Otherwise it names the title row, which must stand
    // earlier in the table, and nesting goes one level deep because a row with a parent is not
    // itself made a submenu.
    const char* Submenu = nullptr;
};

const QList<DefinicionEntrada>& Entradas()
{
    // The order of rows is the order in the menu. A title such as mnuPopModificar must come before
    // its children, because the builder looks the parent up among the submenus made so far; a
    // child placed first would get a null menu and crash when it is added.
    static const QList<DefinicionEntrada> entradas = {
        {"mnuPopAsignarUnidades", "Asignar &Unidades", "Ctrl+U", "cmdAsignarUnidades", true, "dxItemAsignarUnidades"},
        {"mnuPopDesasignarUnidades", "&Desasignar Unidades", "", "cmdAsignarUnidades", false, "dxItemDesasignarUnidad"},
        {"mnuPopUnidadesLinea1", "-", "", "", false, ""},
        {"mnuPopAsignarPersonal", "Asignar &Personal", "Ctrl+P", "cmdAsignarConductores", true, "dxItemAsignarPersonal"},
        {"mnuPopLinea1", "-", "", "", false, ""},
        {"mnuPopHoja", "&Hoja de Ruta", "", "B_HojRut", false, "dxItemImprimirHojaRuta"},
        {"mnuPopListaInternacional", "&Lista de Pasajeros Internacionales", "", "cmdPasajerosInternacionales", false,
         "dxItemInformeListaPaxInternacionales"},
        {"mnuPopComentarios", "Comen&tarios", "", "cmdComentarios", false, "dxItemComentariosHojaRuta"},
        {"mnuPopLinea2", "-", "", "", false, ""},
        {"mnuPopConsultar", "&Consultar", "", "*", false, ""},
        {"mnuPopStock", "&Stock", "", "*", false, "dxItemInformeStock", "mnuPopConsultar"},
        {"mnuPopConsultarParadas", "&Ocupación por Paradas", "", "*", false, "dxItemInformeOcupacionParadas", "mnuPopConsultar"},
        {"mnuPopConsultarCaracteristicasDelServicio", "C&aracterísticas del servicio", "", "cmdPermisoModificarInformacionPlantilla",
         false, "", "mnuPopConsultar"},
        {"mnuPopModificar", "&Modificar", "", "", false, ""},
        {"mnuPopModificarEstado", "&Estado", "", "cmdModifEstado", false, "dxItemModificarEstado", "mnuPopModificar"},
        {"mnuPopInhabilitar", "&Inhabilitar Paradas", "Ctrl+I", "cmdModifInhabilitar", false, "dxItemModificarInhabilitarParadas",
         "mnuPopModificar"},
        {"mnuPopUpTipoServicio", "&Tipo de Servicio y Transportista", "", "CmdModifTipo", false, "dxItemModificarTipoServicio",
         "mnuPopModificar"},
        {"mnuPopUpS3", "-", "", "", false, "", "mnuPopModificar"},
        {"mnuPopUpPlantillaReintegros", "Plantilla de &Reintegros", "", "cmdPermisosModificarPlantillaReintegros", false,
         "dxItemModificarPlantillaReintegros", "mnuPopModificar"},
        {"mnuPopUpLinea", "&Linea", "", "cmdPermisosModificarLinea", false, "dxItemModificarLinea", "mnuPopModificar"},
        {"mnuPopServicios", "&Servicios", "", "", false, ""},
        {"mnuPopAdicional", "&Adicional", "Ctrl+A", "B_AdiSer", false, "dxItemServicioAdicional", "mnuPopServicios"},
        {"mnuPopDesdoblar", "&Desdoblar", "Ctrl+D", "B_DesSer", false, "dxItemServicioDesdoble", "mnuPopServicios"},
        {"mnuPopEventual", "&Eventual", "Ctrl+E", "cmdServicioEventual", false, "dxItemServicioEventual", "mnuPopServicios"},
        {"mnuPopUpS4", "-", "", "", false, "", "mnuPopServicios"},
        {"mnuPopVacioLinea", "&Vacío de Línea", "Ctrl+L", "cmdPermisosServiciosVacioLinea", false, "dxItemServicioVacioLinea",
         "mnuPopServicios"},
        {"mnuPopEliminarVL", "Eli&minar Vacío de Línea", "", "cmdPermisosServiciosEliminarVL", false,
         "dxItemServicioVacioLineaEliminar", "mnuPopServicios"},
    };
    return entradas;
}

// The Ctrl keys: key code, the button that allows it (GPS: the design
// switch) and the side-bar item whose command it runs.
struct Atajo {
    // A capital letter, whose code is the same as Qt's key value: 'U' is 0x55, and so is
    // Qt::Key_U. Atajos() of the board relies on this when it casts the number to Qt::Key.
    int Tecla;
    // Tested when the key is pressed and also when the list of shortcuts is given out, so both
    // agree on which keys are on offer.
    const char* Boton;
    const char* Item;
};
const QList<Atajo>& Atajos()
{
    // Each letter may appear once, as the search stops at the first match even when its right is
    // missing. Ctrl+S is not here because its command is not a side-bar item and it gives way to
    // some combos; EjecutarAtajoTeclado treats it first.
    static const QList<Atajo> atajos = {
        {'A', "B_AdiSer", "dxItemServicioAdicional"},
        {'D', "B_DesSer", "dxItemServicioDesdoble"},
        {'E', "cmdServicioEventual", "dxItemServicioEventual"},
        {'R', "cmdRevolear", "dxItemServicioReubicarPax"},
        {'G', "cmdVales", "dxItemReintegroAsignar"},
        {'P', "cmdAsignarConductores", "dxItemAsignarPersonal"},
        {'U', "cmdAsignarUnidades", "dxItemAsignarUnidades"},
        {'I', "cmdModifInhabilitar", "dxItemModificarInhabilitarParadas"},
        {'L', "cmdPermisosServiciosVacioLinea", "dxItemServicioVacioLinea"},
        {'M', "cmdUnidadesMultiple", "dxItemAsignacionMultiple"},
    };
    return atajos;
}

} // namespace frmServiciosEnVenta_ComandosInterno
} // namespace

// Puts in every item and group whatever the user's rights are. DepurarBarraLateral takes out what
// does not belong, so it has to run after this method.
void frmServiciosEnVenta::CrearBarraLateral()
{
    namespace I = frmServiciosEnVenta_ComandosInterno;
    // Items go in before the groups because the groups' links refer to them by name. The strings
    // are copied out of the table as UTF-8, which keeps accents such as the one in "Múltiple".
    for (const I::DefinicionItem& d : I::Items())
        dxSideBar1->AgregarItem({QString::fromUtf8(d.Nombre), QString::fromUtf8(d.Titulo), d.Grande, d.Chico,
                                 QString::fromUtf8(d.Ayuda), 0});
    for (const I::DefinicionGrupo& g : I::Grupos())
        dxSideBar1->AgregarGrupo(QString::fromUtf8(g.Nombre), QString::fromUtf8(g.Titulo), g.Enlaces);
    dxSideBar1->FijarImagenes(ImagenesBarraLateral::Lista(32), ImagenesBarraLateral::Lista(16));
    // The signal brings the item's name, and that name is all EjecutarItem needs to find the
    // command.
    connect(dxSideBar1, &BarraLateral::ClickItemLink, this, &frmServiciosEnVenta::dxSideBar1_OnClickItemLink);
    connect(dxSideBar1, &BarraLateral::MouseUp, this, &frmServiciosEnVenta::dxSideBar1_OnMouseUp);

    // The window is the parent, so the menu is destroyed with it and its actions are within reach
    // of findChildren on the board.
    mnuPopSideBar = new QMenu(this);
    mnuPopSideBar->setObjectName(QStringLiteral("mnuPopSideBar"));
    mnuPopSideBarGrandes = mnuPopSideBar->addAction(QStringLiteral("Iconos Grandes"));
    mnuPopSideBarGrandes->setObjectName(QStringLiteral("mnuPopSideBarGrandes"));
    mnuPopSideBarChicos = mnuPopSideBar->addAction(QStringLiteral("Iconos Pequeños"));
    mnuPopSideBarChicos->setObjectName(QStringLiteral("mnuPopSideBarChicos"));
    // The same property that exempt entries get in CrearMenuContextual. ConfigurarMenuContextual
    // also enables these two outright, since no row of Entradas() covers them.
    for (QAction* a : {mnuPopSideBarGrandes, mnuPopSideBarChicos})
        a->setProperty("HelpContextID", 666);
    // The lambdas are needed because triggered carries a bool of its own, the checked state.
    // Connected directly, EstablecerIconosGrandes would receive that value, which is false for an
    // entry that cannot be checked, and both entries would ask for small icons.
    connect(mnuPopSideBarGrandes, &QAction::triggered, this, [this] { EstablecerIconosGrandes(true); });
    connect(mnuPopSideBarChicos, &QAction::triggered, this, [this] { EstablecerIconosGrandes(false); });
}

// Builds the table's entries first and then adds by hand the ones that have a member pointer: the
// CNRT lists, the original configuration, GPS and the copy of the grid. It leaves rights aside;
// ConfigurarMenuContextual settles them and needs all these actions to exist.
void frmServiciosEnVenta::CrearMenuContextual()
{
    namespace I = frmServiciosEnVenta_ComandosInterno;
    mnuPopUp = new QMenu(this);
    mnuPopUp->setObjectName(QStringLiteral("mnuPopUp"));
    // Needed only while building, to find the menu a child row belongs to. Later code reaches
    // submenus through their named actions.
    QHash<QString, QMenu*> submenus;
    // Creates an action without placing it in a menu, so the caller decides where it goes. The
    // window is the parent, which gives it an owner and lets MenuItem find it.
    const auto entrada = [this](const QString& nombre, const QString& texto, bool exenta) {
        // The dash is a sign for the builder and must not reach the screen, so the separator is
        // created with an empty text.
        const bool separador = texto == QLatin1String("-");
        auto* a = new QAction(separador ? QString() : texto, this);
        a->setObjectName(nombre);
        a->setSeparator(separador);
        if (exenta)
            a->setProperty("HelpContextID", 666);
        return a;
    };
    for (const I::DefinicionEntrada& d : I::Entradas()) {
        const QString nombre = QString::fromUtf8(d.Nombre);
        QString texto = QString::fromUtf8(d.Titulo);
        // QMenu draws what follows a tab in the shortcut column. "Asignar &Unidades" becomes
        // "Asignar &Unidades\tCtrl+U" and no real key is bound, so the key is not handled twice.
        if (*d.Atajo)
            texto += QLatin1Char('\t') + QLatin1String(d.Atajo);
        // value() returns null for a parent that has not been created yet, and destino is used
        // below without a test. The order of rows in Entradas() is what keeps it valid.
        QMenu* destino = d.Submenu ? submenus.value(QLatin1String(d.Submenu)) : mnuPopUp;
        // mnuPopModificar has no parent and no item, so it becomes a submenu.
        // mnuPopConsultarCaracteristicasDelServicio has no item either but does have a parent, so
        // it stays a plain entry. Comparing texto with "-" still works here because separator rows
        // have no shortcut added to them.
        const bool esSubmenu = !d.Submenu && !*d.Item && texto != QLatin1String("-");
        QAction* a = nullptr;
        if (esSubmenu) {
            QMenu* sub = destino->addMenu(texto);
            sub->setObjectName(nombre);
            a = sub->menuAction();
            // The action needs the name as well as the menu: MenuItem searches for QAction
            // objects, and hiding a submenu means hiding this action.
            a->setObjectName(nombre);
            submenus.insert(nombre, sub);
        } else {
            a = entrada(nombre, texto, d.Exenta);
            destino->addAction(a);
        }
        // Separators, submenu titles and the characteristics entry have no item and get no
        // connection here.
        if (*d.Item) {
            // The lambda keeps its own copy of the name, as it outlives this loop. The command is
            // looked up at each click and not when the menu is built.
            const QString item = QString::fromUtf8(d.Item);
            connect(a, &QAction::triggered, this, [this, item] { EjecutarItem(item); });
        }
    }
    // This command has no side-bar item to name, so it is connected to the board's method
    // directly. It must come after the loop, when the action exists.
    connect(MenuItem(QStringLiteral("mnuPopConsultarCaracteristicasDelServicio")), &QAction::triggered, this,
            &frmServiciosEnVenta::ConsultarCaracteristicasServicio);
    mnuPopHoja = MenuItem(QStringLiteral("mnuPopHoja"));

    mnuPopUp->addAction(entrada(QStringLiteral("mnuLineaCNRT1"), QStringLiteral("-"), false));
    // These entries are outside Entradas(), so the first step of ConfigurarMenuContextual does not
    // reach them. dxDBGrid1_OnMouseDown calls PrepararMenuListasCNRT before each showing of the
    // menu.
    mnuListasPasajerosCNRT = mnuPopUp->addMenu(QStringLiteral("Listas de Pasajeros CNRT"));
    mnuListasPasajerosCNRT->setObjectName(QStringLiteral("mnuListasPasajerosCNRT"));
    // The menu and its action carry the same name, as the submenus of the table do, so that a
    // search by name for the action succeeds.
    mnuListasPasajerosCNRT->menuAction()->setObjectName(QStringLiteral("mnuListasPasajerosCNRT"));
    mnuListasPasajerosCNRT->menuAction()->setProperty("HelpContextID", 666);
    mnuActualizarLista = entrada(QStringLiteral("mnuActualizarLista"), QStringLiteral("Actualizar Lista"), true);
    mnuRectificarLista = entrada(QStringLiteral("mnuRectificarLista"), QStringLiteral("Rectificar Lista"), true);
    mnuReenviarLista = entrada(QStringLiteral("mnuReenviarLista"), QStringLiteral("Reenviar Lista"), true);
    mnuHistorialEnvios = entrada(QStringLiteral("mnuHistorialEnvios"), QStringLiteral("Historial Envíos"), true);
    mnuListasPasajerosCNRT->addAction(mnuActualizarLista);
    mnuListasPasajerosCNRT->addAction(mnuRectificarLista);
    mnuListasPasajerosCNRT->addAction(mnuReenviarLista);
    mnuListasPasajerosCNRT->addAction(entrada(QStringLiteral("mnuLinea2"), QStringLiteral("-"), false));
    mnuListasPasajerosCNRT->addAction(mnuHistorialEnvios);
    connect(mnuActualizarLista, &QAction::triggered, this, &frmServiciosEnVenta::mnuActualizarLista_Click);
    connect(mnuRectificarLista, &QAction::triggered, this, &frmServiciosEnVenta::mnuRectificarLista_Click);
    connect(mnuReenviarLista, &QAction::triggered, this, &frmServiciosEnVenta::mnuReenviarLista_Click);
    connect(mnuHistorialEnvios, &QAction::triggered, this, &frmServiciosEnVenta::mnuHistorialEnvios_Click);

    // Separators that may be handled on their own are kept in members. ConfigurarMenuContextual
    // hides mnuSepGPS together with its entry, so no stray line is left.
    mnuSepConfiguracion = entrada(QStringLiteral("mnuSepConfiguracion"), QStringLiteral("-"), false);
    mnuPopConfiguracionPorDefecto =
        entrada(QStringLiteral("mnuPopConfiguracionPorDefecto"), QStringLiteral("Configuracion Original"), true);
    mnuSepGPS = entrada(QStringLiteral("mnuSepGPS"), QStringLiteral("-"), false);
    // The text after the tab only shows the key; Ctrl+S itself goes through EjecutarAtajoTeclado.
    mnuConsultarGPS = entrada(QStringLiteral("mnuConsultarGPS"), QStringLiteral("Consultar GP&S\tCtrl+S"), true);
    auto* sepCopiar = entrada(QStringLiteral("mnuSepCopiarGrilla"), QStringLiteral("-"), false);
    mnuCopiarGrillaAlPortapapeles =
        entrada(QStringLiteral("mnuCopiarGrillaAlPortapapeles"), QStringLiteral("Copiar Grilla al Portapapeles"), false);
    // The order in this list is the order in the menu, each separator before the entry it sets
    // apart.
    for (QAction* a : {mnuSepConfiguracion, mnuPopConfiguracionPorDefecto, mnuSepGPS, mnuConsultarGPS, sepCopiar,
                       mnuCopiarGrillaAlPortapapeles})
        mnuPopUp->addAction(a);
    connect(mnuPopConfiguracionPorDefecto, &QAction::triggered, this, &frmServiciosEnVenta::RestaurarConfiguracionOriginal);
    connect(mnuConsultarGPS, &QAction::triggered, this, &frmServiciosEnVenta::ConsultarPosicionGPS);
    connect(mnuCopiarGrillaAlPortapapeles, &QAction::triggered, this, &frmServiciosEnVenta::mnuCopiarGrillaAlPortapapeles_Click);

    // MenuFilas hands over a position in screen coordinates, ready for popup(), unlike the side
    // bar's MouseUp, whose point has to be converted first.
    connect(dxDBGrid1, &GrillaDatos::MenuFilas, this, &frmServiciosEnVenta::dxDBGrid1_OnMouseDown);
    connect(dxDBGrid1, &GrillaDatos::DobleClic, this, &frmServiciosEnVenta::dxDBGrid1_OnDblClick);
}

// Finds an action by object name anywhere below the window, submenus included, because
// findChildren is recursive. With duplicate names the first one found wins, so names should stay
// unique. An unknown name gives null, which some callers test and others rely on not happening.
QAction* frmServiciosEnVenta::MenuItem(const QString& nombre) const
{
    const auto items = findChildren<QAction*>(nombre);
    return items.isEmpty() ? nullptr : items.first();
}

// ---- pruning

void frmServiciosEnVenta::EvaluarPermisoItem(BarraLateral::Item& item)
{
    namespace I = frmServiciosEnVenta_ComandosInterno;
    const I::DefinicionItem* d = I::BuscarItem(item.Nombre);
    // An item that is in the bar but not in the table is left alone: no rule, no mark, so it
    // stays.
    if (!d)
        return;
    // Starting from true makes Siempre need no work in its case.
    bool queda = true;
    switch (d->Mostrar.tipo) {
    case I::Regla::Boton:
        // The second button is asked about only if the first is missing and the row names one; the
        // null test must come before the text is wrapped.
        queda = Derechos->Tiene(QLatin1String(d->Mostrar.uno))
             || (d->Mostrar.otro && Derechos->Tiene(QLatin1String(d->Mostrar.otro)));
        break;
    // Right names are decoded as UTF-8 because some have accents. Read as Latin-1,
    // "Pre-Vinculación Servicios (Crear)" would become a different text and the right would not be
    // found.
    case I::Regla::PorNombre: queda = TienePermiso(QString::fromUtf8(d->Mostrar.uno)); break;
    // A plain flag of the board, so it must have its final value before the bar is pruned.
    case I::Regla::Tacografo: queda = PermisoTarjetasTacografo; break;
    case I::Regla::Siempre: break;
    }
    // Only marks the item and removes nothing, because the caller is walking the collection by
    // index. The item is a reference into the bar, so the mark is still there for the second pass.
    if (!queda)
        item.Dato = I::kMarcaRemover;
}

// Works in three passes: mark the items, remove the marked ones, then remove the groups left
// without links. What goes here does not return unless the bar is filled again. The table itself
// is untouched, so the popup menu and the Ctrl keys can still run a command whose item was
// removed.
void frmServiciosEnVenta::DepurarBarraLateral()
{
    namespace I = frmServiciosEnVenta_ComandosInterno;
    for (int i = 0; i < dxSideBar1->CantidadItems(); ++i)
        EvaluarPermisoItem(dxSideBar1->ItemEn(i));
    // The index moves on only when nothing was removed. If items 4 and 5 are both marked, removing
    // 4 brings the old 5 to place 4; stepping ahead would skip it and leave it in the bar.
    for (int i = 0; i < dxSideBar1->CantidadItems();) {
        if (dxSideBar1->ItemEn(i).Dato == I::kMarcaRemover)
            dxSideBar1->RemoverItem(i);
        else
            ++i;
    }
    // Must follow the removal of items, since it counts on their links being gone by now. Without
    // cmdPlanilla the three links of "Diagramas" disappear and so does the group. "Imprimir" keeps
    // at least dxExportarGrilla, whose rule is Siempre.
    for (int g = 0; g < dxSideBar1->CantidadGrupos();) {
        if (dxSideBar1->Enlaces(g).isEmpty())
            dxSideBar1->RemoverGrupo(g);
        else
            ++g;
    }
}

// Runs after CrearBarraLateral and CrearMenuContextual, whose actions it uses without a null test.
// The order of steps matters: enabled state first, visibility from it, then titles and separators
// from the visibility of their neighbours. Step 2 can hide but not bring back, so a second call
// after rights had grown would leave plain entries hidden.
void frmServiciosEnVenta::ConfigurarMenuContextual()
{
    namespace I = frmServiciosEnVenta_ComandosInterno;
    // 1. Enabled from the hidden buttons, a right by name, or always.
    for (const I::DefinicionEntrada& d : I::Entradas()) {
        QAction* a = MenuItem(QString::fromUtf8(d.Nombre));
        // Separators have an empty Boton and would count as enabled, which says nothing about
        // them; step 3 decides on them by their neighbours.
        if (!a || a->isSeparator())
            continue;
        const QString boton = QString::fromUtf8(d.Boton);
        // The empty text and "*" are caught first because they are signs of the table and not
        // names of buttons that Derechos would know.
        if (boton.isEmpty())
            a->setEnabled(true);
        else if (boton == QLatin1String("*"))
            a->setEnabled(TienePermiso(QStringLiteral("Informes")));
        else
            a->setEnabled(Derechos->Tiene(boton));
    }
    // These entries are not in Entradas(), so the loop above did not set them. They ask for no
    // right and are enabled here before step 2 hides what is disabled.
    mnuConsultarGPS->setEnabled(true);
    mnuHistorialEnvios->setEnabled(true);
    mnuPopConfiguracionPorDefecto->setEnabled(true);
    for (QAction* a : {mnuPopSideBarGrandes, mnuPopSideBarChicos})
        a->setEnabled(true);
    // 2. Every entry shows only when enabled (separators stay shown here).
    const auto todas = findChildren<QAction*>();
    // The search covers every action below the window, not just the popup menu's, so any disabled
    // action the board owns is hidden too. Combining with isVisible keeps an action hidden if it
    // was hidden before.
    for (QAction* a : todas)
        a->setVisible(a->isVisible() && (a->isEnabled() || a->isSeparator()));
    // 3. The submenus and separators by what is left around them.
    const auto visible = [this](const char* nombre) {
        // A name that is not found counts as not visible, so a missing entry cannot keep a
        // separator or a title on screen.
        const QAction* a = MenuItem(QLatin1String(nombre));
        return a && a->isVisible();
    };
    const auto fijar = [this](const char* nombre, bool v) {
        if (QAction* a = MenuItem(QLatin1String(nombre)))
            a->setVisible(v);
    };
    // A separator stays when at least one entry of the block above it stays. With
    // cmdAsignarUnidades both unit entries are visible and so is the line; without it all three
    // disappear.
    fijar("mnuPopUnidadesLinea1", visible("mnuPopAsignarUnidades") || visible("mnuPopDesasignarUnidades"));
    fijar("mnuPopLinea1", visible("mnuPopAsignarPersonal"));
    fijar("mnuPopLinea2", visible("mnuPopHoja") || visible("mnuPopListaInternacional") || visible("mnuPopComentarios"));
    // Fetched as an action and not asked through visible() because the condition below also wants
    // its enabled state.
    const QAction* caracteristicas = MenuItem(QStringLiteral("mnuPopConsultarCaracteristicasDelServicio"));
    // The title is shown, and stays greyed without "Informes", when a child is left.
    QAction* consultar = MenuItem(QStringLiteral("mnuPopConsultar"));
    // Shown by its children and not by its own right, which overrules step 2. Without "Informes"
    // the stock and stops entries are hidden, yet with cmdPermisoModificarInformacionPlantilla the
    // characteristics entry remains and the title comes back.
    consultar->setVisible(visible("mnuPopStock") || visible("mnuPopConsultarParadas")
                          || (caracteristicas->isVisible() && caracteristicas->isEnabled()));
    // Separators are still visible after step 2, so mnuPopUpS3 is left out of this test; counting
    // it would keep an empty submenu on screen. A new child of mnuPopModificar must be added to
    // this list, or the title would vanish when that child is the only one left.
    fijar("mnuPopModificar", visible("mnuPopModificarEstado") || visible("mnuPopInhabilitar") || visible("mnuPopUpTipoServicio")
                                 || visible("mnuPopUpPlantillaReintegros") || visible("mnuPopUpLinea"));
    // Looks only at the three entries above the line. If nothing follows it, QMenu by default does
    // not draw a separator at the end of a menu.
    fijar("mnuPopUpS3", visible("mnuPopModificarEstado") || visible("mnuPopInhabilitar") || visible("mnuPopUpTipoServicio"));
    // The same rule as for mnuPopModificar: the five commands count and the separator mnuPopUpS4
    // does not.
    fijar("mnuPopServicios", visible("mnuPopAdicional") || visible("mnuPopDesdoblar") || visible("mnuPopEventual")
                                 || visible("mnuPopVacioLinea") || visible("mnuPopEliminarVL"));
    // Adicional, Desdoblar and Eventual stand above this line, the two empty-run entries below it.
    // With only the latter two left, the line goes.
    fijar("mnuPopUpS4", visible("mnuPopAdicional") || visible("mnuPopDesdoblar") || visible("mnuPopEventual"));
    // The GPS entry was enabled above without asking anything; this switch alone decides whether
    // it and its separator are seen. GPSHabilitado must therefore be set before this method runs.
    mnuSepGPS->setVisible(GPSHabilitado);
    mnuConsultarGPS->setVisible(GPSHabilitado);
    // 4.
    mnuCopiarGrillaAlPortapapeles->setEnabled(true);
    mnuCopiarGrillaAlPortapapeles->setVisible(true);
}

QVariant frmServiciosEnVenta::ControlReportePrincipal()
{
    // The cast to QObject* fixes the type stored in the variant, so a reader takes it out with
    // value<QObject*>(). The variant holds just the pointer and does not own the control.
    return QVariant::fromValue(static_cast<QObject*>(FuncionesVarias::ControlReportePrincipal()));
}

void frmServiciosEnVenta::EstablecerIconosGrandes(bool grandes) { dxSideBar1->EstablecerIconosGrandes(grandes); }

// ---- dispatch

void frmServiciosEnVenta::EjecutarItem(const QString& item)
{
    // The common path of the side bar, the popup menu and the table's Ctrl keys. It asks for no
    // right itself: the bar is pruned, the menu entry is disabled or hidden, and the key is tested
    // before the call. New callers must do the same. An empty or unknown name does nothing.
    if (const auto* d = frmServiciosEnVenta_ComandosInterno::BuscarItem(item))
        d->Ejecutar(*this);
}

void frmServiciosEnVenta::dxSideBar1_OnClickItemLink(int, int, const QString& item) { EjecutarItem(item); }

void frmServiciosEnVenta::dxSideBar1_OnMouseUp(int boton, int, int x, int y)
{
    // The point comes relative to the bar, so it is mapped to screen coordinates, which popup()
    // expects. Other button values are ignored.
    if (boton == 2)
        mnuPopSideBar->popup(dxSideBar1->mapToGlobal(QPoint(x, y)));
}

void frmServiciosEnVenta::dxDBGrid1_OnMouseDown(const QPoint& posicionGlobal)
{
    // Must come before popup(), so that the CNRT entries are already set for this showing when the
    // menu appears.
    PrepararMenuListasCNRT();
    mnuPopUp->popup(posicionGlobal);
}

// Runs the same method as dxItemHistoricoServicio. A double click on a group row or an empty grid
// needs no test here, since the method checks for both.
void frmServiciosEnVenta::dxDBGrid1_OnDblClick() { ConsultarHistoriaServicio(); }

// Returns true only when a command was started. False covers an unknown key, a missing right, GPS
// switched off and a combo that wants the key for itself, so the caller can treat the key as not
// handled.
bool frmServiciosEnVenta::EjecutarAtajoTeclado(int codigo, int shift)
{
    namespace I = frmServiciosEnVenta_ComandosInterno;
    // The comparison is exact and not a bit test: 2 goes on, while 3, which is 2 with one more
    // bit, is refused. Ctrl together with another modifier therefore starts nothing.
    if (shift != 2)
        return false;
    if (codigo == 'S') {
        // A combo that picks from a list keeps Ctrl+S for its picker.
        QWidget* foco = QApplication::focusWidget();
        // The focus may be on a widget inside the combo, such as its edit field, so the search
        // climbs through the parents until it meets a combo or the board. With no focused widget
        // the loop does not run at all.
        for (QWidget* w = foco; w && w != this; w = w->parentWidget()) {
            auto* combo = qobject_cast<CuadroCombo*>(w);
            // The cast gives null for anything that is not a CuadroCombo, hence the test first.
            // Another kind of combo on the board does not hold the key back; the climb goes on
            // past it.
            if (combo && (combo == cmbEmpresa || combo == cmbAgenciasTrafico || CombosGeograficos().contains(combo)))
                return false;
        }
        if (!GPSHabilitado)
            return false;
        // The signal goes out before the command, so listeners hear of the key at once even if the
        // command opens a dialog and returns much later.
        emit AtajoEjecutado(QStringLiteral("ConsultarPosicionGPS"));
        ConsultarPosicionGPS();
        return true;
    }
    for (const I::Atajo& a : I::Atajos()) {
        if (a.Tecla != codigo)
            continue;
        // The right is read at each key press. A missing one ends the search with false, exactly
        // as for a letter without a shortcut, and no message is shown.
        if (!Derechos->Tiene(QLatin1String(a.Boton)))
            return false;
        // Listeners get the item's name, such as "dxItemServicioAdicional" for Ctrl+A, the same
        // name that Atajos() gives out for the key.
        emit AtajoEjecutado(QLatin1String(a.Item));
        EjecutarItem(QLatin1String(a.Item));
        return true;
    }
    return false;
}

// Gives out as key sequences what EjecutarAtajoTeclado accepts at this moment. The two must be
// changed together, or the board would announce keys it refuses or accept keys it does not
// announce.
QList<Ventana::Atajo> frmServiciosEnVenta::Atajos() const
{
    namespace I = frmServiciosEnVenta_ComandosInterno;
    // Inside this method Atajo is the type inherited from Ventana, with a key sequence and a name;
    // the table's row is written I::Atajo.
    QList<Atajo> atajos;
    if (GPSHabilitado) {
        // The same combos that make EjecutarAtajoTeclado give up Ctrl+S. They travel with the
        // shortcut as its exceptions, so a combo added to one place belongs in the other as well.
        QList<const QWidget*> pickers{cmbEmpresa, cmbAgenciasTrafico};
        for (const CuadroCombo* c : CombosGeograficos())
            pickers.append(c);
        atajos.append({QKeySequence(Qt::CTRL | Qt::Key_S), QStringLiteral("ConsultarPosicionGPS"), pickers});
    }
    // Rights are read on each call, so a list kept by the caller does not follow later changes.
    // The letter becomes a key by a cast: 'M' with Ctrl gives Ctrl+M.
    for (const I::Atajo& a : I::Atajos())
        if (Derechos->Tiene(QLatin1String(a.Boton)))
            atajos.append({QKeySequence(Qt::CTRL | Qt::Key(a.Tecla)), QLatin1String(a.Item)});
    return atajos;
}

// ---- the history of the focused service

void frmServiciosEnVenta::ConsultarHistoriaServicio()
{
    // An empty grid gets a message because the user can act on it by searching first. It is tested
    // before the focused row, which cannot exist without rows.
    if (dxDBGrid1->CantidadFilas() <= 0) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe realizar una búsqueda"));
        return;
    }
    // A group heading stands for no single service, and without a focused row there are no values
    // to read. Both end quietly, which suits a double click that lands on a heading.
    if (dxDBGrid1->EnfocadaEsGrupo() || !dxDBGrid1->HayFilaEnfocada())
        return;
    // The dialog is opened by name and the function passed in fills its properties. Everything is
    // read from the focused row, which is why the checks above must come first.
    ComandoTablero::AbrirDialogo(this, "frmServiciosHistoriaConsulta",
                                 [this](Ventana& v) {
                                     // Company, service code and date are taken from columns of
                                     // the focused row, so these names must match the grid's
                                     // columns.
                                     v.Fijar("Empresa", ValorColumnaFila(QStringLiteral("HD_Empresa")))
                                         .Fijar("Servicio", ValorColumnaFila(QStringLiteral("Codigo")))
                                         .Fijar("Fecha", ValorColumnaFila(QStringLiteral("HD_FechaServicio")));
                                     // Reads the selected service as a whole, since the state and
                                     // the id below are taken from the same reading.
                                     const ServicioSeleccionado s = LeerServicioSeleccionado();
                                     const auto estado = s.EstadoVenta();
                                     // Both FueraDeLinea and Eliminado set the flag to true; any
                                     // other state gives false. A new state that should open the
                                     // history in this way has to be added here.
                                     v.Fijar("FueraLinea", estado == EstadoServicio::FueraDeLinea
                                                               || estado == EstadoServicio::Eliminado)
                                         .Fijar("ServicioID", s.Id);
                                 },
                                 nullptr, false);
}
