/*
 * Shows the staff states in a grid with a colour swatch on each row, and opens a modal editor to
 * add, modify or consult one. Loading fills the grid from a database call, then appends the swatch
 * column from the colour number that each row carries. The three commands go through AbrirEditor,
 * which hands the editor a mode and, except when adding, the code of the active row. The editor
 * answers through Exito, and the grid is read again only after a successful add or modify.
 */
#include "frmPersonalEstados.h"

#include <QPushButton>

#include "EstadoPersonal.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "frmPersonalEstadosABM.h"
#include "platform/Modal.h"
#include "platform/vaSpread.h"
#include "ui/ClsSeguridad.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

frmPersonalEstados::frmPersonalEstados(QWidget* padre)
    : Ventana(padre, QStringLiteral("Estados personal"), QStringLiteral("Personal"))
{
    grdEstados = Control<vaSpread>("grdEstados");
    cmdAgregar = Control<QPushButton>("cmdAgregar", QStringLiteral("&Agregar"), QStringLiteral("Actualizar Estados"));
    cmdModificar =
        Control<QPushButton>("cmdModificar", QStringLiteral("&Modificar"), QStringLiteral("Actualizar Estados"));
    cmdConsultar = Control<QPushButton>("cmdConsultar", QStringLiteral("&Consultar"));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    grdEstados->SetMaxRows(0);
    grdEstados->SetOperationMode(ModoOperacion::Fila);
    // The chosen state keeps its colour in sight, framed by the selection.
    grdEstados->SetColoresAlSeleccionar(true);
    namespace F = Formulario;
    F::Poner(this, F::Columna({F::Control(grdEstados).Estira(1),
                               F::Botones({cmdAgregar, cmdModificar, cmdConsultar}, {cmdVolver})}));
    resize(720, 420);

    connect(cmdAgregar, &QPushButton::clicked, this, &frmPersonalEstados::AgregarEstado);
    connect(cmdModificar, &QPushButton::clicked, this, &frmPersonalEstados::ModificarEstado);
    connect(cmdConsultar, &QPushButton::clicked, this, &frmPersonalEstados::ConsultarEstado);
    connect(cmdVolver, &QPushButton::clicked, this, &QWidget::close);
    NoSonCambios({this});
}

bool frmPersonalEstados::Form_Load()
{
    CargarEstados();
    return true;
}

void frmPersonalEstados::CargarEstados()
{
    // Drawing stays off until the swatches are set, so the rows are not seen first without their
    // colours.
    grdEstados->SetReDraw(false);
    Aplicacion()->CargarSQL2(grdEstados, Llamada(QStringLiteral("Personal_Estados2_Gri2")), false, true, false);
    MostrarColores();
    grdEstados->SetReDraw(true);
    // The commands act on a row of the list: the first after a load.
    if (grdEstados->MaxRows() > 0 && (grdEstados->ActiveRow() < 1 || grdEstados->ActiveRow() > grdEstados->MaxRows()))
        grdEstados->SetActiveCell(1, 1);
}

void frmPersonalEstados::MostrarColores()
{
    // The colour number is the second-to-last column of the list.
    const int colNumero = grdEstados->MaxCols() - 1;
    // The swatch gets a new column after the loaded ones: with 5 columns loaded, the number is
    // read from column 4 and the colour is painted in column 6. Both positions must be taken
    // before SetMaxCols changes the count.
    const int colColor = grdEstados->MaxCols() + 1;
    grdEstados->SetMaxCols(colColor);
    grdEstados->SetText(colColor, 0, QStringLiteral("Color"));
    grdEstados->SetColWidth(colColor, 6);
    grdEstados->Celdas(colColor, 1, colColor, -1).SetLock(true);
    if (colNumero < 1)
        return;
    for (int fila = 1; fila <= grdEstados->MaxRows(); ++fila) {
        const qint64 numero = EstadosPersonal::NumeroDeTexto(grdEstados->GetText(colNumero, fila));
        // Zero means no colour, so that row's swatch keeps the grid's own background.
        if (numero != 0)
            grdEstados->Celda(colColor, fila).SetBackColor(EstadosPersonal::ColorDeNumero(numero));
    }
}

void frmPersonalEstados::AbrirEditor(int tipoOperacion)
{
    // Cleared before each opening: if the editor closes without writing Exito, a true left by an
    // earlier save cannot cause a reload.
    Exito = false;
    auto editor = std::make_unique<frmPersonalEstadosABM>(this);
    editor->TipoOperacion = tipoOperacion;
    if (tipoOperacion != 0)
        editor->Codigo = FuncionesVarias::GrillaDatoLeer(grdEstados, QStringLiteral("Codigo"), grdEstados->ActiveRow())
                             .value_or(QString());
    Plataforma::MostrarModal(editor.get());
    editor.reset();
    // The reload is keyed on Codigo, so the grid can find the same state again after CargarEstados
    // has replaced the rows.
    if (tipoOperacion != 2 && Exito)
        FuncionesVarias::GrillaRecargar(grdEstados, {QStringLiteral("Codigo")}, [this] { CargarEstados(); });
}

void frmPersonalEstados::AgregarEstado()
{
    if (NEEDED1::Seguridad && !NEEDED1::Seguridad->ComandoPermitido(this, cmdAgregar))
        return;
    AbrirEditor(0);
}

void frmPersonalEstados::ModificarEstado()
{
    if (NEEDED1::Seguridad && !NEEDED1::Seguridad->ComandoPermitido(this, cmdModificar))
        return;
    if (!grdEstados->HayFilaElegida()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay ninguna fila seleccionada"));
        return;
    }
    AbrirEditor(1);
}

void frmPersonalEstados::ConsultarEstado()
{
    // Consulting asks for a row but checks no right, unlike adding and modifying.
    if (!grdEstados->HayFilaElegida()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay ninguna fila seleccionada"));
        return;
    }
    AbrirEditor(2);
}

ZOLM_VENTANA(frmPersonalEstados)

#include "moc_frmPersonalEstados.cpp"
