/*
 * Loads the records returned for the user and company into a grid and runs the commands on the
 * chosen row. Each command reads its data from the grid's active row, not from a separate model,
 * so the column order shared by the headings, the field names and the column constants holds the
 * window together. Viewing and modifying copy the row into the fields of a modal editor; annulling
 * or activating calls the server directly. Modifying and annulling then reload the grid and set
 * the annul button again, because its caption depends on the state of the active row.
 */
#include "frmControlesSalidaTiempoSugerido.h"

#include <QLabel>
#include <QPushButton>

#include "ControlesSalidaComun.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "frmControlesSalidaTiempoSugeridoABM.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/vaSpread.h"
#include "ui/EstiloNegrita.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/ImagenesPlanificacion.h"
#include "ui/ListaCatalogo.h"
#include "ui/RegistroVentanas.h"
#include "ui/clsGrilla.h"

namespace {
namespace frmControlesSalidaTiempoSugeridoInterno {

// Field names in grid column order: column n is read from entry n - 1, so column 3 (kColCodigo)
// takes "Codigo". A field added or moved here needs the same change in the kCol constants and in
// the headings given to Formatear.
const char* const kCampos[frmControlesSalidaTiempoSugerido::kColumnas] = {
    "HD_id", "HD_agenciaid", "Codigo", "Descripcion", "Taller", "Limpieza", "Suministros", "AltaUsuario", "AltaFecha",
    "CB_Anulado"};

} // namespace frmControlesSalidaTiempoSugeridoInterno
} // namespace

frmControlesSalidaTiempoSugerido::frmControlesSalidaTiempoSugerido(QWidget* padre)
    : Ventana(padre, QStringLiteral("Tiempo Sugerido"))
{
    grd = Control<vaSpread>("grd");
    grd->SetColumnasClave({kColId});
    lblBusqueda = Control<QLabel>("lblBusqueda");
    EstiloNegrita::Fijar(lblBusqueda);
    cmdConsultar = Control<QPushButton>("cmdConsultar", QStringLiteral("&Consultar"));
    cmdModificar = Control<QPushButton>("cmdModificar", QStringLiteral("&Modificar"));
    cmdAnular = Control<QPushButton>("cmdAnular", QStringLiteral("Anula&r"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Volver"));
    // The controls must exist before the helper receives them, and the layout below takes its
    // content from the helper's Capa(). cmdCancelar gets no connection in this constructor: it is
    // handed over as the helper's Volver button.
    m_lista = std::make_unique<ListaCatalogo>(
        this, ListaCatalogo::Controles{.Grilla = grd,
                                       .Busqueda = lblBusqueda,
                                       .Comandos = {cmdConsultar, cmdModificar, cmdAnular},
                                       .Volver = cmdCancelar});
    Formulario::Poner(this, Formulario::Columna({m_lista->Capa()}).Margenes(6));
    connect(cmdConsultar, &QPushButton::clicked, this, &frmControlesSalidaTiempoSugerido::cmdConsultar_Click);
    connect(cmdModificar, &QPushButton::clicked, this, &frmControlesSalidaTiempoSugerido::cmdModificar_Click);
    connect(cmdAnular, &QPushButton::clicked, this, &frmControlesSalidaTiempoSugerido::cmdAnular_Click);
    // Row 0 or below is not a record, so a double click there does nothing. The enabled test keeps
    // the double click from opening the view while the button itself is disabled.
    connect(grd, &vaSpread::DblClick, this, [this](int, int fila) {
        if (fila > 0 && cmdConsultar->isEnabled())
            cmdConsultar_Click();
    });
    // The row being entered is passed, so that the button describes the new row and not the one
    // being left. A negative row, such as -1, becomes 0, which makes ActualizarBotonAnular fall
    // back on the active row.
    connect(grd, &vaSpread::LeaveCell, this,
            [this](int, int, int, int nuevaFila, bool*) { ActualizarBotonAnular(std::max(nuevaFila, 0)); });
    resize(900, 480);
    NoSonCambios({this});
}

frmControlesSalidaTiempoSugerido::~frmControlesSalidaTiempoSugerido() = default;

bool frmControlesSalidaTiempoSugerido::Form_Load()
{
    // The search is prepared before the first load, since CargarGrilla ends by clearing and
    // running it through the same helper.
    m_lista->PrepararBusqueda(1);
    CargarGrilla();
    return true;
}

void frmControlesSalidaTiempoSugerido::CargarGrilla()
{
    namespace C = ControlesSalidaComun;
    namespace I = frmControlesSalidaTiempoSugeridoInterno;
    // The ten headings follow the order of kCampos. ID and AgenciaID are given 0, but their cells
    // are still filled, because the editor and the annul call read them.
    C::Formatear(grd, {{"ID", 0},
                       {"AgenciaID", 0},
                       {"Código", 6},
                       {"Descripción", 28, AlineacionH::Izquierda},
                       {"Taller", 8},
                       {"Limpieza", 8},
                       {"Suministros", 8},
                       {"AltaUsuario", 8},
                       {"AltaFecha", 12},
                       {"Anulado", 7}});
    ClsAplicacion::ConfigurarColumnaCheck(grd, kColAnulado);
    ClsAplicacion* app = Aplicacion();
    const Llamada llamada = Llamada(QStringLiteral("Agencias_CabecerasTrafico_Grilla")).Texto(app->Legajo).Texto(app->Empresa);
    // A failed query and an empty answer both skip the filling; the search and the button are
    // still set afterwards.
    if (app->ConsultarSQLMR(true, llamada, false) && app->cantidad() > 0) {
        const int filas = app->cantidad();
        grd->SetMaxRows(filas);
        for (int fila = 1; fila <= filas; ++fila) {
            for (int col = 1; col <= kColumnas; ++col) {
                const QString valor = app->Campo(QString::fromLatin1(I::kCampos[col - 1]));
                grd->SetText(col, fila, col == 8 ? valor.trimmed() : valor);
            }
            app->MoveNext();
        }
    }
    // The search text is cleared and the search run again after the rows change, so a reload does
    // not keep the user's earlier text.
    m_lista->Buscador().SetTextoBusqueda(QString());
    m_lista->Buscador().RealizarBusqueda();
    C::Bloquear(grd);
    if (grd->MaxRows() > 0)
        grd->SetActiveCell(std::max(grd->ActiveCol(), 1), 1);
    ActualizarBotonAnular(1);
}

// Shows the command that fits the row's state: a flag of "0" offers Anula&r, a flag of "1" offers
// Activa&r. A row of 0 or less means the active row. With an empty grid the button keeps its last
// look.
void frmControlesSalidaTiempoSugerido::ActualizarBotonAnular(int fila)
{
    if (grd->MaxRows() == 0)
        return;
    const int f = fila > 0 ? fila : grd->ActiveRow();
    // With no row chosen the button offers the usual command.
    const bool anulado = f > 0 && grd->GetText(kColAnulado, f).trimmed() != QLatin1String("0");
    cmdAnular->setIcon(QIcon(anulado ? ImagenesPlanificacion::DesAnular() : ImagenesPlanificacion::Anular()));
    cmdAnular->setText(anulado ? QStringLiteral("Activa&r") : QStringLiteral("Anula&r"));
}

// Guard for the commands that need a record: it tells the user when there is none, so callers just
// return on false.
bool frmControlesSalidaTiempoSugerido::HayFilaActiva() const
{
    if (grd->MaxRows() == 0 || grd->ActiveRow() <= 0) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay ninguna fila seleccionada"));
        return false;
    }
    return true;
}

// Opens the editor on the active row, so callers check HayFilaActiva first. Type 2 views and type
// 1 modifies. The fields are filled before the window is shown, because its Form_Load copies them
// into the controls.
void frmControlesSalidaTiempoSugerido::AbrirEditor(int tipoOperacion)
{
    const int fila = grd->ActiveRow();
    auto texto = [&](int col) { return grd->GetText(col, fila); };
    auto* editor = Ventana::Instancia<frmControlesSalidaTiempoSugeridoABM>();
    editor->TipoOperacion = tipoOperacion;
    editor->Id = qint16(texto(kColId).trimmed().toInt());
    editor->AgenciaID = texto(kColAgencia);
    editor->AgenciaCodigo = texto(kColCodigo);
    editor->AgenciaDescripcion = texto(kColDescripcion);
    editor->Taller = texto(kColTaller);
    editor->Limpieza = texto(kColLimpieza);
    editor->Suministros = texto(kColSuministros);
    editor->Anulado = texto(kColAnulado).trimmed() == QLatin1String("1");
    Plataforma::MostrarModal(editor);
    editor->Descargar();
}

void frmControlesSalidaTiempoSugerido::cmdConsultar_Click()
{
    if (HayFilaActiva())
        AbrirEditor(2);
}

void frmControlesSalidaTiempoSugerido::cmdModificar_Click()
{
    if (!HayFilaActiva())
        return;
    // An annulled record can be viewed but not modified; it has to be activated first.
    if (grd->GetText(kColAnulado, grd->ActiveRow()).trimmed() == QLatin1String("1")) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("El registro se encuentra Anulado."));
        return;
    }
    AbrirEditor(1);
    // CargarGrilla leaves the button set for row 1, so it is set again for the row that is active
    // once the reload ends.
    grd->Recargar([this] { CargarGrilla(); });
    ActualizarBotonAnular(grd->ActiveRow());
}

void frmControlesSalidaTiempoSugerido::cmdAnular_Click()
{
    if (!HayFilaActiva())
        return;
    const int fila = grd->ActiveRow();
    const QString id = grd->GetText(kColId, fila).trimmed();
    // The call sends the flag as the grid shows it, not the wanted state: "1" goes out when the
    // record is to be activated.
    const QString anulado = grd->GetText(kColAnulado, fila).trimmed();
    const bool activar = anulado == QLatin1String("1");
    if (Plataforma::MsgBox(QStringLiteral("¿Esta Seguro que desea ") + (activar ? QStringLiteral("Activar") : QStringLiteral("Anular"))
                               + QStringLiteral(" el registro seleccionado?"),
                           vb::vbYesNo | vb::vbQuestion, QStringLiteral("Atención"))
        == vb::vbYes) {
        ClsAplicacion* app = Aplicacion();
        const Llamada anular = Llamada::ConRetorno(QStringLiteral("Agencias_CabecerasTrafico_Anular"))
                                   .Texto(id)
                                   .Texto(anulado)
                                   .Texto(app->Usuario);
        const int retorno = app->EjecutarSQL(anular);
        // Zero is success. Any other value leaves the grid as it was, without a reload.
        if (retorno != 0) {
            // A failure the driver showed already is not followed by a second message.
            if (retorno != -1)
                Plataforma::MsgBox(QStringLiteral("Error al realizar la operación."), vb::vbInformation,
                                   QStringLiteral("Atención!"));
            return;
        }
        Plataforma::MsgBox(activar ? QStringLiteral("El registro se Activó con Exito.")
                                   : QStringLiteral("El registro se Anuló con Exito."),
                           vb::vbInformation);
    }
    grd->Recargar([this] { CargarGrilla(); });
    ActualizarBotonAnular(grd->ActiveRow());
}

ZOLM_VENTANA(frmControlesSalidaTiempoSugerido)

#include "moc_frmControlesSalidaTiempoSugerido.cpp"
