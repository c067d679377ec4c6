/*
 * Lists the lines of one company in a grid and runs the add, view, change and annul commands on
 * them. Form_Load fills the grid through CargarGrilla, and a saved edit or an annulment loads it
 * again through Lista. The check box decides both which rows are asked for and whether the annul
 * button annuls or reactivates. The editor reports back by writing Exito on this window, so
 * AbrirEditor clears it before the modal run and reads it afterwards. Empresa must be set before
 * the window loads, because the query for the rows takes it.
 */
#include "frmServiciosLineas.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "frmServiciosLineasABM.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/vaSpread.h"
#include "ui/ColorWindows.h"
#include "ui/EstiloNegrita.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/ImagenesPlanificacion.h"
#include "ui/ListaCatalogo.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmServiciosLineasInterno {

const QString kSinLinea = QStringLiteral("No hay ninguna línea seleccionada");

// Finds a column by its title, so the formatting does not depend on a fixed position. CargarGrilla
// takes a result above 0 as found.
int Columna(const vaSpread* grilla, const char* nombre)
{
    QString titulo = QLatin1String(nombre);
    return FuncionesVarias::GrillaBuscarColumna(grilla, titulo);
}

} // namespace frmServiciosLineasInterno
} // namespace

frmServiciosLineas::frmServiciosLineas(QWidget* padre) : Ventana(padre, QStringLiteral("Líneas"))
{
    grdLineas = Control<vaSpread>("grdLineas");
    grdLineas->SetMaxRows(0);
    grdLineas->SetOperationMode(ModoOperacion::Fila);
    lblBusqueda = Control<QLabel>("lblBusqueda");
    EstiloNegrita::Fijar(lblBusqueda);
    chkVerAnulados = Control<QCheckBox>("chkVerAnulados", QStringLiteral("Ver A&nulados"));
    cmdAgregar = Control<QPushButton>("cmdAgregar", QStringLiteral("&Agregar"));
    cmdConsultar = Control<QPushButton>("cmdConsultar", QStringLiteral("&Consultar"));
    cmdModificar = Control<QPushButton>("cmdModificar", QStringLiteral("&Modificar"));
    cmdAnular = Control<QPushButton>("cmdAnular", QStringLiteral("An&ular"));
    cmdAnular->setIcon(QIcon(ImagenesPlanificacion::Anular()));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    // The control pointers are read here, so the grid, the label and the buttons must already
    // exist. The layout below needs Lista in turn, since it places Lista->Capa().
    Lista = new ListaCatalogo(this, {.Grilla = grdLineas,
                                     .Busqueda = lblBusqueda,
                                     .Comandos = {cmdAgregar, cmdConsultar, cmdModificar, cmdAnular},
                                     .Volver = cmdVolver,
                                     .Clave = {QStringLiteral("Codigo")}});

    namespace F = Formulario;
    F::Poner(this, F::Columna({F::Fila({F::Estirar(), chkVerAnulados}), Lista->Capa().Estira(1)}));
    resize(720, 460);

    // clicked is emitted for a user's click but not for setChecked(), so code that ticks the box
    // itself must also call VerAnulados, or the button and the rows would no longer match it.
    connect(chkVerAnulados, &QCheckBox::clicked, this, &frmServiciosLineas::VerAnulados);
    connect(cmdAgregar, &QPushButton::clicked, this, &frmServiciosLineas::Agregar);
    connect(cmdConsultar, &QPushButton::clicked, this, &frmServiciosLineas::Consultar);
    connect(cmdModificar, &QPushButton::clicked, this, &frmServiciosLineas::Modificar);
    connect(cmdAnular, &QPushButton::clicked, this, &frmServiciosLineas::Anular);
    NoSonCambios({this});
}

frmServiciosLineas::~frmServiciosLineas() = default;

bool frmServiciosLineas::Form_Load()
{
    Lista->PrepararBusqueda(1);
    CargarGrilla();
    return true;
}

void frmServiciosLineas::CargarGrilla()
{
    namespace I = frmServiciosLineasInterno;
    const Llamada lineas = Llamada(QStringLiteral("Servicios_Lineas_Gri"))
                               .Texto(Empresa)
                               .Texto(chkVerAnulados->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    Aplicacion()->CargarSQL2(grdLineas, lineas, false, true, false);
    m_colCodigo = I::Columna(grdLineas, "Codigo");
    m_colDescripcion = I::Columna(grdLineas, "Descripcion");
    const int filas = grdLineas->MaxRows();
    // With no rows there is no range from 1 to filas to format. Painting is switched on here as
    // well, since this return skips the call at the end.
    if (filas < 1) {
        grdLineas->SetReDraw(true);
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay datos para la consulta solicitada"));
        return;
    }
    // A column not above 0 counts as missing and its formatting is skipped. With 8 rows and the
    // code in column 1, the range runs from column 1, row 1 to column 1, row 8.
    if (m_colCodigo > 0) {
        grdLineas->Celdas(m_colCodigo, 1, m_colCodigo, filas).SetFontBold(true).SetBackColor(ColorDeWindows(0xCACACA));
        grdLineas->SetColWidth(m_colCodigo, grdLineas->ColWidth(m_colCodigo) * 1.2);
    }
    if (m_colDescripcion > 0) {
        grdLineas->Celdas(m_colDescripcion, 1, m_colDescripcion, filas)
            .SetFontBold(true)
            .SetForeColor(ColorDeWindows(0x329632))
            .SetBackColor(ColorDeWindows(0xDEDEDE));
        grdLineas->SetColWidth(m_colDescripcion, grdLineas->ColWidth(m_colDescripcion) * 1.2);
    }
    grdLineas->SetReDraw(true);
}

// Keeps the annul button in step with the rows on view; Anular reads the same box later to choose
// the flag it sends.
void frmServiciosLineas::VerAnulados()
{
    const bool anulados = chkVerAnulados->isChecked();
    cmdAnular->setIcon(QIcon(anulados ? ImagenesPlanificacion::DesAnular() : ImagenesPlanificacion::Anular()));
    cmdAnular->setText(anulados ? QStringLiteral("Ac&tivar") : QStringLiteral("An&ular"));
    CargarGrilla();
}

bool frmServiciosLineas::HayFilas()
{
    if (Lista->FilaElegida() > 0)
        return true;
    FuncionesVarias::MostrarMensaje(frmServiciosLineasInterno::kSinLinea);
    return false;
}

// Runs the editor modally and returns whether it saved. The values are set before it is shown,
// because its Form_Load copies them into the text boxes. For Agregar no row is read, so adding
// also works with an empty grid.
bool frmServiciosLineas::AbrirEditor(int tipoOperacion)
{
    auto editor = std::make_unique<frmServiciosLineasABM>(this);
    editor->Empresa = Empresa;
    editor->TipoOperacion = tipoOperacion;
    if (tipoOperacion != frmServiciosLineasABM::Agregar) {
        const int fila = grdLineas->ActiveRow();
        editor->Codigo = FuncionesVarias::GrillaDatoLeer(grdLineas, QStringLiteral("Codigo"), fila).value_or(QString());
        editor->Descripcion =
            FuncionesVarias::GrillaDatoLeer(grdLineas, QStringLiteral("Descripcion"), fila).value_or(QString());
    }
    // Each opening starts without a save: an editor closed by its frame writes nothing.
    Exito = false;
    Plataforma::MostrarModal(editor.get());
    editor->Descargar();
    return Exito;
}

void frmServiciosLineas::Agregar()
{
    if (AbrirEditor(frmServiciosLineasABM::Agregar))
        Lista->Recargar([this] { CargarGrilla(); });
}

void frmServiciosLineas::Consultar()
{
    // The result is ignored: in this mode the editor hides its accept button, so there is no save
    // to reload for.
    if (HayFilas())
        AbrirEditor(frmServiciosLineasABM::Consultar);
}

void frmServiciosLineas::Modificar()
{
    // The order of the && matters: the editor opens only once a row is chosen, and the grid
    // reloads only after a save.
    if (HayFilas() && AbrirEditor(frmServiciosLineasABM::Modificar))
        Lista->Recargar([this] { CargarGrilla(); });
}

void frmServiciosLineas::Anular()
{
    if (!HayFilas())
        return;
    // One command works both ways. With the box ticked the question says "activar" and the call
    // sends "0"; unticked, it says "anular" and sends "1".
    const bool activar = chkVerAnulados->isChecked();
    if (Plataforma::MsgBox(QStringLiteral("¿Está seguro de ") + (activar ? QStringLiteral("activar") : QStringLiteral("anular"))
                               + QStringLiteral(" a la línea seleccionada?"),
                           vb::vbCritical | vb::vbYesNo, QStringLiteral("Atención"), this)
        != vb::vbYes)
        return;
    const QString codigo =
        FuncionesVarias::GrillaDatoLeer(grdLineas, QStringLiteral("Codigo"), grdLineas->ActiveRow()).value_or(QString());
    const Llamada baja = Llamada(QStringLiteral("Servicios_Lineas_Baja"))
                             .Texto(Empresa)
                             .Texto(codigo)
                             .Texto(activar ? QStringLiteral("0") : QStringLiteral("1"))
                             .Texto(Aplicacion()->Usuario);
    Aplicacion()->EjecutarSQL(baja);
    Lista->Recargar([this] { CargarGrilla(); });
}

ZOLM_VENTANA(frmServiciosLineas)

#include "moc_frmServiciosLineas.cpp"
