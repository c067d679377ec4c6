// The board's reports on the main window's report control (the listing of
// the services found, upright or landscape, and the notified platforms), the
// route sheet and the RG 551 driver report on the board's own control, and
// the commands that hand a report, a comment screen or a service tool to a
// dialog of another subsystem.

#include <QCheckBox>
#include <QFileInfo>
#include <optional>

#include "ComandoTablero.h"
#include "frmServiciosEnVenta.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "platform/ControlReporte.h"
#include "platform/CuadroCombo.h"
#include "platform/GrillaDatos.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "ui/ConjuntoPermisos.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/FuncionesVarias_HojaDeRuta.h"
#include "ui/FuncionesVarias_Reportes.h"
#include "ui/NEEDED1.h"
#include "ui/ParametrosGenerales.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmServiciosEnVenta_InformesInterno {

// The RG 551 report gets its service through the same check as the route sheet, so this text,
// which speaks of the route sheet, is shown for both.
const QString kFueraDeLineaHojaRuta =
    QStringLiteral("No se puede mostrar la hoja de ruta de un servicio fuera de línea");
// Shared by ServicioDeHojaDeRuta and by the commands that refuse a row whose "Est." column reads
// "SE" through Columna.
const QString kEliminados = QStringLiteral("No se puede realizar esta operación con servicios eliminados");

// A formula "name = 'value'": the value's quotes doubled, so no text of a
// filter or a combo can end the formula early.
QString Formula(const QString& nombre, const QString& valor) { return nombre + FuncionesVarias::EntreComillas(valor); }

// The variant carries a plain QObject pointer. The dialog that receives it gets no ownership of
// the control, and a null control still travels as a value of that pointer type.
QVariant Control(Plataforma::ControlReporte* control) { return QVariant::fromValue<QObject*>(control); }

// A refusal by the focused row's column compared exactly as the grid holds it.
std::function<bool(const ServicioSeleccionado&)> Columna(const frmServiciosEnVenta* tablero, const char* campo,
                                                         const QString& valor,
                                                         const std::function<QString(QString)>& forma = {})
{
    // The row is read when the check is called, not when it is built, and the service argument is
    // ignored in favour of the grid's own text. The campo pointer is kept as it is, so callers
    // must pass a literal or other text that outlives the command.
    return [tablero, campo, valor, forma](const ServicioSeleccionado&) {
        // A cell that gives no value counts as empty text, which equals none of the state codes
        // passed here, so it does not refuse the command.
        const QString leido = tablero->dxDBGrid1->ValorEnfocado(QLatin1String(campo)).value_or(QString());
        // With no forma the text must match to the letter. With Mayusculas, " vl " becomes "VL"
        // and matches "VL"; with Recortado only the outer blanks are ignored.
        return (forma ? forma(leido) : leido) == valor;
    };
}

QString Recortado(const QString& texto) { return texto.trimmed(); }
QString Mayusculas(const QString& texto) { return texto.trimmed().toUpper(); }

// A date and time of the grid ("dd/mm/yyyy hh:nn") as a call takes it.
QDateTime FechaGrilla(const QString& texto) { return ServicioSeleccionado::LeerFechaHora(texto.trimmed()); }

// The focused row's service for its route sheet or driver report: refused,
// with the reason told, when off-line or deleted.
std::optional<ServicioSeleccionado> ServicioDeHojaDeRuta(frmServiciosEnVenta* tablero)
{
    // Checked before anything is read, so a service is built only from a row that was accepted. A
    // rejected row ends here without a message from this function.
    if (!tablero->ValidarFilaSeleccionada(true))
        return std::nullopt;
    ServicioSeleccionado s = tablero->LeerServicioSeleccionado();
    if (s.EstadoVenta() == EstadoServicio::FueraDeLinea) {
        FuncionesVarias::MostrarMensaje(kFueraDeLineaHojaRuta);
        return std::nullopt;
    }
    if (s.EstadoVenta() == EstadoServicio::Eliminado) {
        FuncionesVarias::MostrarMensaje(kEliminados);
        return std::nullopt;
    }
    return s;
}

// The main window's report control with its slots cleared, when the board
// holds a search to report on; null otherwise.
Plataforma::ControlReporte* ReporteDeBusqueda(frmServiciosEnVenta* tablero)
{
    // Without a main report control there is nothing to clear or fill, and the callers simply
    // return when they get null.
    Plataforma::ControlReporte* reporte = FuncionesVarias::ControlReportePrincipal();
    if (!reporte)
        return nullptr;
    // The clearing comes before the search check, so the shared control is left empty even when
    // null is returned. Callers must fill parameters and formulas after this call, never before
    // it.
    NEEDED1::LimpiarReporte(reporte);
    return tablero->ValidarFilaSeleccionada(false) ? reporte : nullptr;
}

// Runs the report, tells an error of the engine, and clears the slots.
void EjecutarReporte(Plataforma::ControlReporte* reporte)
{
    // The error number and text are read from the control before its slots are cleared. The
    // clearing runs after success and failure alike, because other reports and dialogs use the
    // same control.
    if (reporte->Ejecutar() != Plataforma::ControlReporte::SinError)
        FuncionesVarias::MostrarErrorInesperado(reporte->LastErrorNumber, reporte->LastErrorString);
    NEEDED1::LimpiarReporte(reporte);
}

// A report dialog given the board's company and the main window's report control.
std::function<void(Ventana&)> EmpresaYReporte(const frmServiciosEnVenta* tablero)
{
    // The combo text and the control are looked up when the dialog is being filled, not when this
    // function is called. The board is held by plain pointer and must still exist at that moment.
    return [tablero](Ventana& v) {
        v.Fijar("Empresa", tablero->cmbEmpresa->currentText())
            .Fijar("ObjetoCrystal", Control(FuncionesVarias::ControlReportePrincipal()));
    };
}

// A dialog on the focused row's service, its departure month first.
void FijarServicioDeFila(const frmServiciosEnVenta* tablero, Ventana& v, const QDateTime& salida)
{
    // The date goes out month first although the grid shows it day first: 5 March 2024 at 14:30 is
    // sent as "03/05/2024 14:30". An invalid salida gives an empty text.
    v.Fijar("Empresa", tablero->ValorColumnaFila(QStringLiteral("HD_Empresa")))
        .Fijar("Servicio", tablero->ValorColumnaFila(QStringLiteral("Codigo")))
        .Fijar("Fecha", salida.toString(QStringLiteral("MM/dd/yyyy HH:mm")));
}

QDateTime SalidaDeFila(const frmServiciosEnVenta* tablero)
{
    // Parsing the column into a QDateTime lets each caller write the departure in the form its
    // dialog takes, instead of passing on the grid's day-first text.
    return FechaGrilla(tablero->ValorColumnaFila(QStringLiteral("HD_FechaServicio")));
}

} // namespace frmServiciosEnVenta_InformesInterno
} // namespace

// ---- the board's reports

void frmServiciosEnVenta::ImprimirReporteServicios(bool vertical)
{
    namespace I = frmServiciosEnVenta_InformesInterno;
    // Null covers both a missing control and a board with no search to report on. In either case
    // the command ends with nothing printed.
    Plataforma::ControlReporte* reporte = I::ReporteDeBusqueda(this);
    if (!reporte)
        return;
    // "Inactivos" only for a search of the inactive services: a search by
    // code or by another switch lists every state.
    const QString titulo = chkTodos->isChecked()       ? QStringLiteral("Todos los Servicios")
                           : chkActivos->isChecked()   ? QStringLiteral("Todos los Servicios Activos")
                           : chkInactivos->isChecked() ? QStringLiteral("Todos los Servicios Inactivos")
                                                       : QStringLiteral("Todos los Servicios");
    // The report's procedure receives just the key of the search. The dates, service, regions and
    // company set below travel as formulas, read from the board's fields as they stand at the
    // moment of printing.
    reporte->StoredProcParam[0] = ConexionBusqueda;
    reporte->WindowState = 2;
    const QString fecha = QStringLiteral("dd/MM/yyyy");
    // Formula only joins the name and the quoted value, so the equals sign has to be part of the
    // name: "fDesde = " with 1 March 2024 gives fDesde = '01/03/2024'.
    reporte->Formulas[0] = I::Formula(QStringLiteral("fDesde = "), Te_fec_desde->Fecha().toString(fecha));
    reporte->Formulas[1] = I::Formula(QStringLiteral("fHasta = "), TE_fec_hasta->Fecha().toString(fecha));
    // User and print time share one formula, parted by a run of blanks, as in "ana
    // 05/03/2024 14:30".
    reporte->Formulas[2] = I::Formula(QStringLiteral("fUsuario = "),
                                      Aplicacion()->Usuario + QStringLiteral("       ") +
                                          RelojSistema::Ahora().toString(QStringLiteral("dd/MM/yyyy HH:mm")));
    reporte->Formulas[3] = I::Formula(QStringLiteral("fServicio = "), TE_Sercod->text());
    reporte->Formulas[4] = I::Formula(QStringLiteral("fOrigen= "), cboRegionOrigen->currentText());
    reporte->Formulas[5] = I::Formula(QStringLiteral("fDestino = "), cboRegionDestino->currentText());
    // The title follows the first switch found checked, in the order chkTodos, chkActivos,
    // chkInactivos. With none checked it is the same as for chkTodos.
    reporte->Formulas[6] = I::Formula(QStringLiteral("fTitulo = "), titulo);
    reporte->Formulas[7] = I::Formula(QStringLiteral("fEmpresa = "), cmbEmpresa->currentText());
    // UtilizaNroOrdenAuto is tested first and wins over the requested orientation. With it set, a
    // call with vertical = false still prints Servicios_En_VentaOrdenSalidaV.Rpt; the V and H
    // layouts are chosen between only when it is off.
    const QString archivo = UtilizaNroOrdenAuto ? QStringLiteral("Servicios_En_VentaOrdenSalidaV.Rpt")
                            : vertical          ? QStringLiteral("Servicios_En_VentaV.Rpt")
                                                : QStringLiteral("Servicios_En_VentaH.Rpt");
    reporte->ReportFileName = FuncionesVarias::ArchivoReporte(archivo);
    // The call gets a pointer variable of its own, so reporte still names the main window's
    // control for the run that follows, whatever the call does to its argument.
    Plataforma::ControlReporte* referencia = reporte;
    FuncionesVarias::ReporteAsignarBaseDatos(referencia, false, QString());
    I::EjecutarReporte(reporte);
}

void frmServiciosEnVenta::ImprimirReportePlataformas()
{
    namespace I = frmServiciosEnVenta_InformesInterno;
    Plataforma::ControlReporte* reporte = I::ReporteDeBusqueda(this);
    if (!reporte)
        return;
    const auto oTodas = [](const QString& texto, const QString& todas) { return texto.isEmpty() ? todas : texto; };
    const QString empresa = oTodas(cmbEmpresa->currentText(), QStringLiteral("(Todas)"));
    const QString oficina = oTodas(cmbAgenciasTrafico->currentText(), QStringLiteral("(Todas)"));
    const QString servicio = oTodas(TE_Sercod->text(), QStringLiteral("(Todos)"));
    NEEDED1::LimpiarReporte(reporte);
    reporte->ReportFileName = FuncionesVarias::ArchivoReporte(QStringLiteral("NotificacionPlataforma_Reporte.rpt"));
    Plataforma::ControlReporte* referencia = reporte;
    FuncionesVarias::ReporteAsignarBaseDatos(referencia, true, QString());
    // The same search key as in the service listing, so this report too refers to the search
    // already made and not to a new one.
    reporte->StoredProcParam[0] = ConexionBusqueda;
    const QString fecha = QStringLiteral("dd/MM/yyyy");
    reporte->Formulas[0] = I::Formula(QStringLiteral("fAgencia = "), oficina);
    // The date is written from the field's value in a fixed format, while the hour is added just
    // as its field shows it. The upper limit below is built the same way.
    reporte->Formulas[1] = I::Formula(QStringLiteral("fFechaDesde = "),
                                      Te_fec_desde->Fecha().toString(fecha) + u' ' + txtHoraDesde->text());
    reporte->Formulas[2] = I::Formula(QStringLiteral("fFechaHasta = "),
                                      TE_fec_hasta->Fecha().toString(fecha) + u' ' + txtHoraHasta->text());
    reporte->Formulas[3] = I::Formula(QStringLiteral("fUsuario = "), Aplicacion()->Usuario);
    reporte->Formulas[4] = I::Formula(QStringLiteral("fEmpresa = "), empresa);
    reporte->Formulas[5] = I::Formula(QStringLiteral("fServicio = "), servicio);
    reporte->Destination = Plataforma::ControlReporte::crptToWindow;
    reporte->WindowState = 2;
    I::EjecutarReporte(reporte);
    // The file name is emptied once the run is over, so a later user of this shared control does
    // not start the platform report by leaving the name unset.
    reporte->ReportFileName.clear();
}

// ---- route sheet and driver report

void frmServiciosEnVenta::ImprimirHojaRutaServicio()
{
    namespace I = frmServiciosEnVenta_InformesInterno;
    // An empty result needs no message here, since the helper has already told the reason for an
    // off-line or deleted service.
    const std::optional<ServicioSeleccionado> s = I::ServicioDeHojaDeRuta(this);
    if (!s)
        return;
    // A service marked "VL" is not refused. The mark is passed on as the last argument of the
    // print call, and blanks or lower case in the cell do not hide it.
    const bool vacioLinea = ValorColumnaFila(QStringLiteral("HD_Est")).trimmed().toUpper() == QLatin1String("VL");
    const QString empresa = ValorColumnaFila(QStringLiteral("HD_Empresa"));
    const QString codigo = ValorColumnaFila(QStringLiteral("Codigo"));
    const QString salida = ValorColumnaFila(QStringLiteral("Fecha")) + u' ' + ValorColumnaFila(QStringLiteral("Hora"));
    // Origin and destination are the descriptions in the first and last rows of Gr_MaeCam, whose
    // rows count from 1. With five rows they come from rows 1 and 5; with one row both names are
    // the same. A cell that gives no value leaves the name empty.
    const QString origen =
        FuncionesVarias::GrillaDatoLeer(Gr_MaeCam, QStringLiteral("Descripcion"), 1).value_or(QString());
    const QString destino =
        FuncionesVarias::GrillaDatoLeer(Gr_MaeCam, QStringLiteral("Descripcion"), Gr_MaeCam->MaxRows())
            .value_or(QString());
    Plataforma::ControlReporte* reporte = FuncionesVarias::ControlReportePrincipal();
    // A missing control skips just the route sheet. The method goes on, and the RG 551 report can
    // still be offered.
    if (reporte)
        FuncionesVarias::ImprimirHojaDeRuta(reporte, empresa, codigo, salida, NEEDED1::UsuarioSesion, empresa, origen,
                                            destino, Aplicacion()->CNRTPaxPassword, QStringLiteral("Trafico"),
                                            vacioLinea);
    // Three conditions lead to the second report: the user's right, the company's parameter and
    // the answer to the question. The question comes last, so users who lack the right or whose
    // company does not use the offer are not asked.
    if (!Derechos->Tiene(QStringLiteral("cmdImprimirInformeRG551")))
        return;
    if (!OfrecerInformeRG551(empresa))
        return;
    if (Plataforma::MsgBox(QStringLiteral("Desea imprimir el informe RG 551?"), vb::vbQuestion | vb::vbYesNo,
                           QStringLiteral("Informe RG 551"), this) == vb::vbYes)
        ImprimirInformeRG551();
}

bool frmServiciosEnVenta::OfrecerInformeRG551(const QString& empresa)
{
    // The offer is settled per company by a general parameter. ImprimirHojaRutaServicio passes the
    // company of the focused row, which may differ from the one in the combo.
    return ParametrosGenerales::ParametroGeneralBooleano(empresa, QStringLiteral("SEVE"), QStringLiteral("ARHR"));
}

void frmServiciosEnVenta::ImprimirInformeRG551()
{
    namespace I = frmServiciosEnVenta_InformesInterno;
    // The row is checked again even when the call comes from ImprimirHojaRutaServicio, so this
    // method can also be run as a command of its own.
    const std::optional<ServicioSeleccionado> s = I::ServicioDeHojaDeRuta(this);
    if (!s)
        return;
    ClsAplicacion& app = *Aplicacion();
    LoteLlamadas lote;
    // Both calls go in one batch and their order matters: the Del call runs ahead of the Ins call,
    // which takes the company, code and departure. The batch's answer supplies the Totales and
    // Conexion fields read below.
    lote << Llamada(QStringLiteral("Informe_Conductores_Resolucion551_TmpDel"))
         << Llamada(QStringLiteral("Informe_Conductores_Resolucion551_TmpIns_TRF"))
                .Texto(s->Empresa)
                .Texto(s->Codigo)
                .FechaHora(s->FechaHora);
    if (!app.ConsultarSQL(lote))
        return;
    // toInt gives 0 for empty or non-numeric text as well, so an answer without a usable total is
    // also treated as a service with no driver, and no empty report is opened.
    if (app.Campo(QStringLiteral("Totales")).trimmed().toInt() == 0) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay conductor asignado para el servicio"));
        return;
    }
    // The key comes from the batch just run and is the report's one parameter. It is not
    // ConexionBusqueda, which belongs to the board's search.
    const QString clave = app.Campo(QStringLiteral("Conexion")).trimmed();
    // This control is not cleared after its run, so the leftovers of an earlier print are removed
    // here. The clearing must stay ahead of the assignments below, or it could wipe them.
    NEEDED1::LimpiarReporte(&cryReporte551);
    cryReporte551.ReportFileName =
        FuncionesVarias::ArchivoReporte(QStringLiteral("Informe_Conductores_Resolucion551_4.rpt"));
    Plataforma::ControlReporte* referencia = &cryReporte551;
    FuncionesVarias::ReporteAsignarBaseDatos(referencia, false, QString());
    cryReporte551.StoredProcParam[0] = clave;
    cryReporte551.Destination = Plataforma::ControlReporte::crptToWindow;
    cryReporte551.WindowState = 2;
    cryReporte551.SetAction(1);
}

// ---- reports, comments and service tools of other subsystems

void frmServiciosEnVenta::InformeLibres()
{
    // The dialog is given the combo's company and the report control and nothing from the row, so
    // a group row is enough for this command.
    ComandoTablero(this)
        .Derecho(QStringLiteral("cmdInformes"))
        .EmpresaValida()
        .AceptaFilaDeGrupo()
        .Ejecutar([this](const ServicioSeleccionado&) {
            return ComandoTablero::AbrirDialogo(this, "frmServiciosDemanda",
                                                frmServiciosEnVenta_InformesInterno::EmpresaYReporte(this), {}, false);
        });
}

void frmServiciosEnVenta::InformeStock()
{
    ComandoTablero(this).Derecho(QStringLiteral("cmdInformes")).Ejecutar([this](const ServicioSeleccionado&) {
        // Reads one cell of Gr_MaeCam, with empty text when there is no value. Below, row 1
        // supplies the origin and the last row the destination, each as "Loc" and "Descripcion".
        const auto celda = [this](const char* columna, int fila) {
            return FuncionesVarias::GrillaDatoLeer(Gr_MaeCam, QLatin1String(columna), fila).value_or(QString());
        };
        const int ultima = Gr_MaeCam->MaxRows();
        // The window is created by hand and destroyed by the unique_ptr when the handler ends. A
        // null result means no window was created, and the command ends there.
        std::unique_ptr<Ventana> stock = RegistroVentanas::Crear("frmStock", this);
        if (!stock)
            return false;
        // Every value is set before Design() is called. Dia keeps only the first five characters
        // of the date column, so "05/03/2024" becomes "05/03", while Fecha carries the whole
        // HD_FechaServicio text.
        stock->Fijar("apl", QVariant::fromValue<QObject*>(Aplicacion()))
            .Fijar("ObjetoCrystal", frmServiciosEnVenta_InformesInterno::Control(FuncionesVarias::ControlReportePrincipal()))
            .Fijar("Empresa", ValorColumnaFila(QStringLiteral("HD_Empresa")))
            .Fijar("Dia", ValorColumnaFila(QStringLiteral("Fecha")).left(5))
            .Fijar("Hora", ValorColumnaFila(QStringLiteral("Hora")))
            .Fijar("Servicio", ValorColumnaFila(QStringLiteral("Codigo")))
            .Fijar("Agencia", Aplicacion()->Agencia)
            .Fijar("Origen", celda("Loc", 1))
            .Fijar("OrigenNombre", celda("Descripcion", 1))
            .Fijar("Destino", celda("Loc", ultima))
            .Fijar("DestinoNombre", celda("Descripcion", ultima))
            .Fijar("Calidad", ValorColumnaFila(QStringLiteral("Cal")))
            .Fijar("Fecha", ValorColumnaFila(QStringLiteral("HD_FechaServicio")))
            .Fijar("Opcion", QStringLiteral("C"));
        // The window is shown only if Design() succeeds, but Descargar() runs in both cases.
        if (stock->Design()) {
            FuncionesVarias::CentrarFormulario(stock.get(), false);
            Plataforma::MostrarModal(stock.get());
        }
        stock->Descargar();
        // The handler answers false even after the dialog was shown, unlike ComentariosHojaRuta,
        // which hands back the dialog's own Exito.
        return false;
    });
}

void frmServiciosEnVenta::InformeOcupacionParadas()
{
    namespace I = frmServiciosEnVenta_InformesInterno;
    ComandoTablero(this)
        .Derecho(QStringLiteral("cmdInformes"))
        .Rechazar(I::Columna(this, "Est.", QStringLiteral("FL")),
                  QStringLiteral("No se puede consultar ocupación de Paradas sobre un servicio fuera de línea"))
        .Rechazar(I::Columna(this, "Est.", QStringLiteral("SE")), I::kEliminados)
        .Ejecutar([this](const ServicioSeleccionado&) {
            return ComandoTablero::AbrirDialogo(
                this, "frmServiciosParadasOcupacion",
                [this](Ventana& v) { I::FijarServicioDeFila(this, v, I::SalidaDeFila(this)); }, {}, false);
        });
}

void frmServiciosEnVenta::InformeAuditoriaCambios()
{
    // SinFila fits here because the dialog takes the company from the combo and needs no service.
    ComandoTablero(this)
        .Derecho(QStringLiteral("cmdInformes"))
        .EmpresaValida()
        .SinFila()
        .Ejecutar([this](const ServicioSeleccionado&) {
            return ComandoTablero::AbrirDialogo(this, "frmServiciosInformesControl",
                                                frmServiciosEnVenta_InformesInterno::EmpresaYReporte(this), {}, false);
        });
}

void frmServiciosEnVenta::ListaPasajerosInternacionales()
{
    namespace I = frmServiciosEnVenta_InformesInterno;
    // Declared outside the chain because one lambda fills it and another uses it. Both hold a
    // reference to this local, so the chain has to finish before the method returns.
    QDateTime salida;
    ComandoTablero(this)
        .Derecho(QStringLiteral("cmdPasajerosInternacionales"))
        .Rechazar(I::Columna(this, "Est.", QStringLiteral("FL")),
                  QStringLiteral("No se puede consultar lista de pax internacionales "
                                 "sobre un servicio fuera de línea"))
        .Rechazar(I::Columna(this, "Est.", QStringLiteral("SE")), I::kEliminados)
        .Rechazar(
            [this, &salida](const ServicioSeleccionado&) {
                // This check also prepares the dialog's date. Without the assignment salida would
                // stay invalid, the international test would run on no date and the dialog would
                // receive an empty Fecha.
                salida = I::SalidaDeFila(this);
                return !FuncionesVarias::EsServicioInternacional(ValorColumnaFila(QStringLiteral("HD_Empresa")),
                                                                 ValorColumnaFila(QStringLiteral("Codigo")), salida);
            },
            QStringLiteral("El servicio seleccionado no es internacional"))
        .Ejecutar([this, &salida](const ServicioSeleccionado&) {
            return ComandoTablero::AbrirDialogo(
                this, "frmServiciosPasajerosInt",
                [this, &salida](Ventana& v) {
                    // The right to add passengers is passed as a separate flag, so a user without
                    // cmdPermisoAgregarPasajerosInt can still open the list.
                    v.Fijar("AplicacionExistente", 1)
                        .Fijar("PermisoPasajerosInt", Derechos->Tiene(QStringLiteral("cmdPasajerosInternacionales")))
                        .Fijar("PermisoAgregarPasajeroInt",
                               Derechos->Tiene(QStringLiteral("cmdPermisoAgregarPasajerosInt")))
                        .Fijar("ObjetoCrystal", I::Control(FuncionesVarias::ControlReportePrincipal()));
                    I::FijarServicioDeFila(this, v, salida);
                },
                {}, false);
        });
}

void frmServiciosEnVenta::ComentariosHojaRuta()
{
    namespace I = frmServiciosEnVenta_InformesInterno;
    ComandoTablero(this)
        .Rechazar(I::Columna(this, "Est.", QStringLiteral("SE")), I::kEliminados)
        .Rechazar(I::Columna(this, "Est.", QStringLiteral("FL")),
                  QStringLiteral("No se puede aplicar a Servicios Fuera de Linea"))
        .Ejecutar([this](const ServicioSeleccionado&) {
            // Built by hand like frmStock, because the command's result has to be read from the
            // window after it closes and before it is unloaded.
            std::unique_ptr<Ventana> comentarios = RegistroVentanas::Crear("frmServiciosComentarios", this);
            if (!comentarios)
                return false;
            comentarios->Fijar("apl", QVariant::fromValue<QObject*>(Aplicacion()))
                .Fijar("Empresa", ValorColumnaFila(QStringLiteral("HD_Empresa")))
                .Fijar("Servicio", ValorColumnaFila(QStringLiteral("Codigo")))
                .Fijar("Agencia", Aplicacion()->Agencia)
                .Fijar("AgenciaDescripcion", Aplicacion()->Agencia)
                .Fijar("Fecha", I::FechaGrilla(ValorColumnaFila(QStringLiteral("HD_FechaServicio")))
                                    .toString(QStringLiteral("MM/dd/yyyy HH:mm")));
            // Stays false when Design() fails, so a window that was not shown counts as no
            // success.
            bool exito = false;
            if (comentarios->Design()) {
                comentarios->move(pos());
                Plataforma::MostrarModal(comentarios.get());
                // Read after the modal call returns, when the user has finished, and before
                // Descargar() unloads the window.
                exito = comentarios->Leer("Exito").toBool();
            }
            comentarios->Descargar();
            return exito;
        });
}

void frmServiciosEnVenta::ComentariosBoletosEmbarque()
{
    // The company sent is UltimaEmpresaAceptada, not the combo's present text, which
    // ComentariosParadasTransportista uses instead.
    ComandoTablero(this).EmpresaValida().SinFila().Ejecutar([this](const ServicioSeleccionado&) {
        return ComandoTablero::AbrirDialogo(
            this, "frmParadasBoletosComentarios", [this](Ventana& v) { v.Fijar("Empresa", UltimaEmpresaAceptada); },
            {}, true);
    });
}

void frmServiciosEnVenta::ComentariosBoletosDesembarque()
{
    ComandoTablero(this)
        .EmpresaValida()
        .SinFila()
        .Rechazar(
            [this](const ServicioSeleccionado&) {
                // Both limits are required: one empty date is enough to refuse. The dialog then
                // receives the two dates as the fields show them, without reformatting.
                return TE_fec_hasta->text().isEmpty() || Te_fec_desde->text().isEmpty();
            },
            QStringLiteral("Debe seleccionar un periodo entre Fechas"))
        .Ejecutar([this](const ServicioSeleccionado&) {
            return ComandoTablero::AbrirDialogo(
                this, "frmServiciosComBoletos",
                [this](Ventana& v) {
                    v.Fijar("Empresa", UltimaEmpresaAceptada)
                        .Fijar("FechaDesde", Te_fec_desde->text())
                        .Fijar("FechaHasta", TE_fec_hasta->text());
                },
                {}, true);
        });
}

void frmServiciosEnVenta::ComentariosBoletosTodos()
{
    ComandoTablero(this).EmpresaValida().SinFila().Ejecutar([this](const ServicioSeleccionado&) {
        return ComandoTablero::AbrirDialogo(
            this, "frmBoletoComentario", [this](Ventana& v) { v.Fijar("Empresa", UltimaEmpresaAceptada); }, {},
            true);
    });
}

void frmServiciosEnVenta::ComentariosParadasTransportista()
{
    ComandoTablero(this)
        .Derecho(QStringLiteral("cmdComentariosParadaTransportista"))
        .EmpresaValida()
        .SinFila()
        .Ejecutar([this](const ServicioSeleccionado&) {
            return ComandoTablero::AbrirDialogo(
                this, "frmParadasTranspComentBoletos",
                [this](Ventana& v) { v.Fijar("Empresa", cmbEmpresa->currentText()); }, {}, false);
        });
}

void frmServiciosEnVenta::CondicionesLegales()
{
    // Opened directly, with no ComandoTablero chain, so no right, company or row is checked first.
    // The cmdModificarTiposTarifa right does not block the dialog; it only selects the operation
    // type, "M" with the right and "C" without it.
    ComandoTablero::AbrirDialogo(
        this, "frmBoletosRutinasCondicionesLegales",
        [this](Ventana& v) {
            v.Fijar("Empresa", cmbEmpresa->currentText())
                .Fijar("TipoDeOperacion", Derechos->Tiene(QStringLiteral("cmdModificarTiposTarifa"))
                                              ? QStringLiteral("M")
                                              : QStringLiteral("C"));
        },
        {}, false);
}

void frmServiciosEnVenta::InhabilitarParadas()
{
    namespace I = frmServiciosEnVenta_InformesInterno;
    ComandoTablero(this)
        .Derecho(QStringLiteral("cmdModifInhabilitar"))
        .RechazarVacioDeLinea(QStringLiteral("No se pueden inhabilitar paradas de un servicio vacío de línea"))
        .RechazarFueraDeLinea(QStringLiteral("No se pueden inhabilitar paradas de un servicio fuera de línea"))
        .RechazarEliminado()
        .Ejecutar([this](const ServicioSeleccionado& s) {
            // The values come from the service handed to the handler, not from the grid columns
            // read by name. The outcome is taken from the member Exito and not from this call's
            // return value.
            ComandoTablero::AbrirDialogo(
                this, "frmServiciosInhabilitarPNuevo",
                [&s](Ventana& v) {
                    v.Fijar("Empresa", s.Empresa).Fijar("Servicio", s.Codigo).Fijar("Fecha", s.FechaHoraGrilla());
                },
                {}, false);
            if (Exito)
                repaint();
            return Exito;
        });
}

void frmServiciosEnVenta::NotificarPlataforma()
{
    namespace I = frmServiciosEnVenta_InformesInterno;
    // The state is trimmed before comparing, so "SE " is refused just as "SE" is.
    ComandoTablero(this)
        .Rechazar(I::Columna(this, "Est.", QStringLiteral("SE"), I::Recortado), I::kEliminados)
        .Ejecutar([this](const ServicioSeleccionado&) {
            // The departure is sent twice: as the grid's own text in Fecha, and parsed and
            // rewritten day first in FechaDMA.
            const QString salida = ValorColumnaFila(QStringLiteral("HD_FechaServicio"));
            ComandoTablero::AbrirDialogo(
                this, "frmServiciosPlataformaNotificacion",
                [this, &salida](Ventana& v) {
                    v.Fijar("Empresa", ValorColumnaFila(QStringLiteral("HD_Empresa")))
                        .Fijar("Servicio", ValorColumnaFila(QStringLiteral("Codigo")))
                        .Fijar("Fecha", salida)
                        .Fijar("FechaDMA", I::FechaGrilla(salida).toString(QStringLiteral("dd/MM/yyyy HH:mm")));
                },
                {}, false);
            // The command counts as done once the dialog call returns, whatever that call
            // answered.
            return true;
        });
}

void frmServiciosEnVenta::ProcesarEmbarcados()
{
    namespace I = frmServiciosEnVenta_InformesInterno;
    // The marks sit in different columns: "VL" in HD_Est, "FL" and "SE" in "Est.", and the closed
    // mark "C" in HD_Emb. The last is compared in upper case, so "c" also refuses.
    ComandoTablero(this)
        .Rechazar(I::Columna(this, "HD_Est", QStringLiteral("VL"), I::Mayusculas),
                  QStringLiteral("No se puede procesar embarcados sobre un servicio vacío de línea"))
        .Rechazar(I::Columna(this, "Est.", QStringLiteral("FL")),
                  QStringLiteral("No se puede procesar embarcados sobre un servicio fuera de línea"))
        .Rechazar(I::Columna(this, "Est.", QStringLiteral("SE")), I::kEliminados)
        .Rechazar(I::Columna(this, "HD_Emb", QStringLiteral("C"), [](const QString& t) { return t.toUpper(); }),
                  QStringLiteral("El Servicio esta Cerrado para la carga de Embarcados"))
        .Ejecutar([this](const ServicioSeleccionado&) {
            ClsAplicacion& app = *Aplicacion();
            // The arrival, not the departure, goes to the check below. The dialog afterwards
            // receives the departure.
            const QDateTime llegada = I::FechaGrilla(ValorColumnaFila(QStringLiteral("HD_FechaLlegada")));
            const RespuestaGrabacion cumplidos =
                RespuestaGrabacion::Grabar(app, Llamada(QStringLiteral("Boletos_Embarcados_SerCumplidos")).FechaHora(llegada));
            // With no answer from the database the command stops without a message of its own and
            // does not open the dialog.
            if (cumplidos.EstadoRespuesta() == RespuestaGrabacion::Estado::SinRespuesta)
                return false;
            // A positive code is a refusal, and its message is shown to the user. Zero or a
            // negative code lets the dialog open.
            if (cumplidos.Codigo() > 0) {
                FuncionesVarias::MostrarMensaje(cumplidos.Mensaje());
                return false;
            }
            return ComandoTablero::AbrirDialogo(
                this, "frmBoletosEmbarcados",
                [this](Ventana& v) {
                    I::FijarServicioDeFila(this, v, I::SalidaDeFila(this));
                    v.Fijar("Programa", 1)
                        .Fijar("oCrystalReport", I::Control(FuncionesVarias::ControlReportePrincipal()));
                },
                {}, false);
        });
}

void frmServiciosEnVenta::ParametrosEmbarcados()
{
    // No right or state is asked for here. The dialog needs only the company of the focused row.
    ComandoTablero(this).Ejecutar([this](const ServicioSeleccionado&) {
        return ComandoTablero::AbrirDialogo(
            this, "frmBoletosEmbarcadosParametros",
            [this](Ventana& v) { v.Fijar("Empresa", ValorColumnaFila(QStringLiteral("HD_Empresa"))); }, {}, false);
    });
}

void frmServiciosEnVenta::InformeEmbarcados()
{
    ComandoTablero(this)
        .EmpresaValida()
        .SinFila()
        .Rechazar(
            [this](const ServicioSeleccionado&) {
                return Te_fec_desde->text().trimmed().isEmpty() || TE_fec_hasta->text().trimmed().isEmpty();
            },
            QStringLiteral("No ingresó una fecha correcta"))
        .Ejecutar([this](const ServicioSeleccionado&) {
            // Year first and fixed width, so comparing the keys as text gives the order in time. 4
            // March 2024 23:59 is "202403042359" and sorts before 5 March 08:30, "202403050830"; a
            // day-first text would not sort this way across months.
            const auto clave = [](const fpDateTime* fecha, const fpDateTime* hora) {
                return fecha->Fecha().toString(QStringLiteral("yyyyMMdd")) +
                       hora->Hora().toString(QStringLiteral("HHmm"));
            };
            // Equal limits pass, since only a start later than the end is refused. The focus then
            // returns to the start date for correction.
            if (clave(Te_fec_desde, txtHoraDesde) > clave(TE_fec_hasta, txtHoraHasta)) {
                FuncionesVarias::MostrarMensaje(QStringLiteral("El rango fecha desde-hasta está mal definido."));
                Te_fec_desde->setFocus();
                return false;
            }
            // Asked only once the range is known to be in order. A negative answer ends the
            // command before the dialog is created.
            if (!ConfirmarRangoFechas(true))
                return false;
            // The code is taken from the combo once and then used to look up the description, so
            // both values sent to the dialog belong to the same company.
            const QString codigo = FuncionesVarias::ComboObtenerCodigo(cmbEmpresa);
            return ComandoTablero::AbrirDialogo(
                this, "frmServiciosInformesEmbarcados",
                [&](Ventana& v) {
                    v.Fijar("Empresa", codigo)
                        .Fijar("DescEmpresa", FuncionesVarias::ComboObtenerDescripcion(cmbEmpresa, codigo))
                        .Fijar("FechaDesde", Te_fec_desde->text() + u' ' + txtHoraDesde->text())
                        .Fijar("FechaHaste", TE_fec_hasta->text() + u' ' + txtHoraHasta->text())
                        .Fijar("oCrystalReport",
                               frmServiciosEnVenta_InformesInterno::Control(FuncionesVarias::ControlReportePrincipal()));
                },
                {}, false);
        });
}

void frmServiciosEnVenta::ExportarListaPasajerosPBA()
{
    // The dialog receives the search key along with the company, so it can refer to the search
    // already made on the board.
    ComandoTablero(this).EmpresaNoVacia().Ejecutar([this](const ServicioSeleccionado&) {
        return ComandoTablero::AbrirDialogo(
            this, "frmListasPasajerosPBA_Exportar",
            [this](Ventana& v) { v.Fijar("Empresa", cmbEmpresa->currentText()).Fijar("Conexion", ConexionBusqueda); },
            {}, true);
    });
}

void frmServiciosEnVenta::RegistrarEventosViajesEspeciales()
{
    const ClsAplicacion& app = *Aplicacion();
    QString codigo = FuncionesVarias::ComboObtenerCodigo(cmbEmpresa);
    QString texto = cmbEmpresa->currentText();
    // With a blank combo the session's company is used. Code and text are replaced together so
    // that they name the same company: code "12" with name "Norte" gives "12 Norte" as the text.
    if (texto.trimmed().isEmpty()) {
        texto = app.Empresa + u' ' + app.EmpresaNombre();
        codigo = app.Empresa;
    }
    // Like CondicionesLegales, this opens without a ComandoTablero chain. The fallback above
    // stands in for a company check, and no row is needed.
    ComandoTablero::AbrirDialogo(
        this, "frmViajesEspecialesContratoServiciosEventos",
        [&](Ventana& v) {
            v.Fijar("EmpresaCodigo", codigo)
                .Fijar("EmpresaNombre", texto)
                .Fijar("ObjetoCrystal", frmServiciosEnVenta_InformesInterno::Control(FuncionesVarias::ControlReportePrincipal()));
        },
        {}, false);
}
