// The board's commands: a departure's suggested times, the four area lists,
// the live viewer and the suggested-times report.
#include <QCheckBox>
#include <QPushButton>

#include "ControlesSalidaComun.h"
#include "app/ClsAplicacion.h"
#include "FiltrosControlesSalida.h"
#include "frmControlesSalida.h"
#include "frmControlesSalidaPorArea.h"
#include "frmControlesSalidaVisualizacion.h"
#include "frmControlesSalida_Editar.h"
#include "platform/ControlReporte.h"
#include "platform/CuadroCombo.h"
#include "platform/Modal.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/vaSpread.h"
#include "ui/ColorWindows.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Reportes.h"

namespace {
namespace frmControlesSalida_ComandosInterno {

const QString kSoloCabeceras = QStringLiteral("Esta funcionalidad sólo está disponible en las cabeceras de tráfico.");

} // namespace frmControlesSalida_ComandosInterno
} // namespace

void frmControlesSalida::cmdModificar_Click()
{
    if (!cmdModificar->isEnabled())
        return;
    const int fila = grd->ActiveRow();
    if (grd->MaxRows() == 0 || fila <= 0) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay ninguna fila seleccionada"));
        return;
    }
    const QString id = grd->GetText(kColId, fila).trimmed();
    if (id.isEmpty() || id == QLatin1String("0"))
        return;
    auto* editor = Ventana::Instancia<frmControlesSalida_Editar>();
    auto texto = [&](int col) { return grd->GetText(col, fila); };
    editor->Servicio = texto(kColServicio);
    editor->Fecha = texto(kColFecha);
    editor->Empresa = texto(kColEmpresa);
    struct Area {
        int col;
        QString* fecha;
        QString* hora;
        bool* confirmado;
    };
    const Area areas[] = {
        {kColTaller, &editor->fechaTaller, &editor->horaTaller, &editor->confirmadoTaller},
        {kColSuministros, &editor->fechaSuministros, &editor->horaSuministros, &editor->confirmadoSuministros},
        {kColLimpieza, &editor->fechaLimpieza, &editor->horaLimpieza, &editor->confirmadoLimpieza},
        {kColPorteria, &editor->fechaPorteria, &editor->horaPorteria, &editor->confirmadoPorteria}};
    for (const Area& a : areas) {
        const QString sugerida = texto(a.col);
        *a.fecha = sugerida.left(10);
        *a.hora = sugerida.right(5);
        *a.confirmado = texto(a.col + 1).trimmed() == QLatin1String("1");
    }
    editor->TallerID = texto(kColTallerId);
    editor->SuministrosID = texto(kColSuministrosId);
    editor->LimpiezaID = texto(kColLimpiezaId);
    editor->PorteriaID = texto(kColPorteriaId);
    editor->ServicioID = id;
    editor->CabeceraTrafico = CabeceraBuscada;
    Plataforma::MostrarModal(editor);
    editor->Descargar();
    Refrescar();
}

void frmControlesSalida::AbrirArea(const QString& area)
{
    namespace C = ControlesSalidaComun;
    struct DatosArea {
        const char* codigo;
        QPushButton* boton;
        int col;
        const char* sufijo;
        qint64 color;
    };
    const DatosArea areas[] = {{"TA", cmdTaller, kColTaller, " - Taller", C::kColorTaller},
                               {"SU", cmdSuministros, kColSuministros, " - Suministros", C::kColorSuministros},
                               {"LI", cmdLimpieza, kColLimpieza, " - Limpieza", C::kColorLimpieza},
                               {"PO", cmdPorteria, kColPorteria, " - Portería", C::kColorPorteria}};
    const DatosArea* d = nullptr;
    for (const DatosArea& a : areas)
        if (area == QLatin1String(a.codigo))
            d = &a;
    if (!d || !d->boton->isEnabled())
        return;
    auto* lista = Ventana::Instancia<frmControlesSalidaPorArea>();
    lista->Cargar();
    if (area == QLatin1String("PO")) {
        lista->cmdImprimir->setVisible(true);
        lista->cmdCargarDatosAlcoholemia->setVisible(true);
    }
    const QColor celda = grd->Efectivo(d->col, 1).fondo;
    lista->BackColorGrilla = celda.isValid() ? ColorAWindows(celda) : d->color;
    lista->Area = area;
    lista->setWindowTitle(lista->windowTitle() + QString::fromUtf8(d->sufijo));
    lista->cboEmpresa->setEditText(cboEmpresa->currentText());
    lista->chkTodasEmpresas->setChecked(chkTodasEmpresas->isChecked());
    lista->cboCabTrafico->setEditText(cboCabTrafico->currentText());
    lista->txtFechaDesde->SetValue(txtFechaDesde->Value());
    lista->txtHoraDesde->SetValue(txtHoraDesde->Value());
    lista->txtFechaHasta->SetValue(txtFechaHasta->Value());
    lista->txtHoraHasta->SetValue(txtHoraHasta->Value());
    lista->FormatearGrilla();
    Plataforma::MostrarModal(lista);
    lista->Descargar();
    Refrescar();
}

void frmControlesSalida::cmdVisualizar_Click()
{
    if (!EsCabeceraDeTrafico) {
        FuncionesVarias::MostrarMensaje(frmControlesSalida_ComandosInterno::kSoloCabeceras);
        return;
    }
    auto* visor = Ventana::Instancia<frmControlesSalidaVisualizacion>();
    visor->Cargar();
    visor->setWindowState(visor->windowState() | Qt::WindowMaximized);
    Plataforma::MostrarModal(visor);
    visor->Descargar();
}

void frmControlesSalida::cmdImprimir_Click()
{
    if (!cmdImprimir->isEnabled() || !m_filtros->Validar(true, false))
        return;
    Plataforma::ControlReporte* reporte = FuncionesVarias::ControlReportePrincipal();
    if (!reporte)
        return;
    reporte->ReportFileName = FuncionesVarias::ArchivoReporte(QStringLiteral("Servicios_HorariosSugeridos.rpt"));
    Plataforma::ControlReporte* referencia = reporte;
    FuncionesVarias::ReporteAsignarBaseDatos(referencia, false, QString());
    const QString formato = QStringLiteral("MM/dd/yyyy HH:mm");
    reporte->StoredProcParam[0] = cboEmpresa->currentText().left(3);
    reporte->StoredProcParam[1] = cboCabTrafico->currentText().left(3);
    reporte->StoredProcParam[2] = m_filtros->Desde().toString(formato);
    reporte->StoredProcParam[3] = m_filtros->Hasta().toString(formato);
    reporte->Formulas[0] = QStringLiteral("fUsuario = ") + Llamada::Comillas(QStringLiteral("Usuario: ") + Aplicacion()->Usuario);
    reporte->Formulas[1] = QStringLiteral("fFechaHoy = ")
                           + Llamada::Comillas(RelojSistema::Ahora().toString(QStringLiteral("dd/MM/yyyy HH:mm")));
    reporte->WindowState = 2;
    reporte->Destination = Plataforma::ControlReporte::crptToWindow;
    reporte->SetAction(1);
}
