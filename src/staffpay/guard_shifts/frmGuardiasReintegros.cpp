/*
 * Fills a grid with the drivers of a guard shift and opens the voucher editor for the active row.
 * Form_Load formats the grid and then loads it, and Design reports whether any row came out of
 * that. The picture cell in the "R." column is the window's only record that a driver is
 * reimbursed: MarcarReintegrado puts it there, from the query or after an accepted voucher, and
 * Reintegrado reads it to refuse a second one. Input reaches the editor through named properties,
 * and its answer comes back through Acepta.
 */
#include "frmGuardiasReintegros.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/Modal.h"
#include "platform/vaSpread.h"
#include "staffpay/reimbursements/IconosReintegros.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/RegistroVentanas.h"

frmGuardiasReintegros::frmGuardiasReintegros(QWidget* padre) : DatosGuardia(padre, QStringLiteral("Reintegros de Guardias"))
{
    fmeDatosPlantilla = Control<QGroupBox>("fmeDatosPlantilla", QStringLiteral("Datos de la Guardia"));
    CrearDatos(true);
    fmeConductores = Control<QGroupBox>("fmeConductores", QStringLiteral("Conductores"));
    grdEmpleados = Control<vaSpread>("grdEmpleados");
    grdEmpleados->setMinimumHeight(220);
    imgReint = Control<QLabel>("imgReint");
    imgReint->setPixmap(IconosReintegros::Emitidos());
    // Stays hidden because the label only holds the picture; MarcarReintegrado takes the pixmap
    // from it for the grid cells.
    imgReint->setVisible(false);
    cmdAplicar = Control<QPushButton>("cmdAplicar", QStringLiteral(" Asignar Reintegro  "));
    fmeBotones = Control<QGroupBox>("fmeBotones");
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));

    namespace F = Formulario;
    F::Poner(fmeDatosPlantilla, F::Campos({{"Empresa", txtEmpresa, "Ofi. de Tráfico", txtOfiTrafico},
                                           {"Codi&go", txtCodigo, F::Control(txtDescripcion).Ocupa(2)},
                                           {"&Desde", txtDesde, "&Hasta", txtHasta}}).EstiraColumna(3, 1).Margenes(6));
    F::Poner(fmeConductores, F::Columna({F::Control(grdEmpleados).Estira(1), F::Fila({imgReint, F::Estirar(), cmdAplicar})}).Margenes(6));
    F::Poner(fmeBotones, F::Botones({}, {cmdVolver}));
    F::Poner(this, F::Columna({fmeDatosPlantilla, F::Control(fmeConductores).Estira(1), fmeBotones}).Margenes(6).Espaciado(4));
    resize(760, 480);

    connect(cmdAplicar, &QPushButton::clicked, this, &frmGuardiasReintegros::AsignarReintegro);
    connect(cmdVolver, &QPushButton::clicked, this, &QWidget::close);
    // The driver picked only chooses whose voucher is granted next.
    NoSonCambios({grdEmpleados});
}

bool frmGuardiasReintegros::Form_Load()
{
    // The format comes first since loading writes into the columns it creates.
    FormatearGrilla();
    CargarDatosIniciales();
    return true;
}

bool frmGuardiasReintegros::Design()
{
    Cargar();
    return Conductores() > 0;
}

int frmGuardiasReintegros::Conductores() const { return grdEmpleados->MaxRows(); }

QString frmGuardiasReintegros::EmpresaCodigo() const
{
    // Trimmed before the split, because with a leading space the first section would be empty. An
    // empty company gives an empty code.
    const QString empresa = Empresa.trimmed();
    return empresa.section(QLatin1Char(' '), 0, 0);
}

void frmGuardiasReintegros::FormatearGrilla()
{
    vaSpread* g = grdEmpleados;
    // ColOrden is the last value of the enum and so doubles as the column count. A new column
    // needs its enum value before or as the last one, this limit and a heading in the same
    // position below.
    g->SetMaxCols(ColOrden);
    g->SetMaxRows(0);
    const char* const cabeceras[] = {"", "Empresa", "Legajo", "Empleado", "Asistencia", "Cierre", "R.", "Orden"};
    for (int c = ColId; c <= ColOrden; ++c)
        g->SetText(c, 0, QString::fromUtf8(cabeceras[c - 1]));
    g->SetColWidth(ColEmpresa, 8);
    g->SetColWidth(ColLegajo, 8);
    g->SetColWidth(ColEmpleado, 31);
    g->SetColWidth(ColAsistencia, 14);
    g->SetColWidth(ColCierre, 14);
    g->SetColWidth(ColReintegrado, 2.1);
    g->Celdas(ColEmpresa, -1, ColEmpresa, -1).SetTypeHAlign(AlineacionH::Centro);
    g->SetColHidden(ColOrden, true);
    // Hidden but needed: AsignarReintegro sends this id to the editor as GuardiasPersonalId.
    g->SetColHidden(ColId, true);
    g->SetOperationMode(ModoOperacion::Fila);
}

void frmGuardiasReintegros::CargarDatosIniciales()
{
    MostrarDatos();
    ClsAplicacion& app = *Aplicacion();
    app.ConsultarSQLMR(false, Llamada(QStringLiteral("GuardiasReintegros_Grilla")).Texto(QString::number(GuardiaId)), false);
    vaSpread* g = grdEmpleados;
    g->SetMaxRows(0);
    // MoveNext sits in the loop header so that the continue below still advances to the next
    // record; inside the body, a skipped driver would be read again and again.
    for (int f = 0; f < app.cantidad(); ++f, app.MoveNext()) {
        const QString cierre = app.Campo(QStringLiteral("Cierre")).trimmed();
        // Drivers whose attendance is still open are not listed.
        if (!QDateTime::fromString(cierre, QStringLiteral("dd/MM/yyyy HH:mm")).isValid())
            continue;
        // The grid row is counted apart from the record index f, as skipped drivers leave no gap.
        // If the second of three records is open, the third lands in row 2.
        const int fila = g->MaxRows() + 1;
        g->SetMaxRows(fila);
        g->SetText(ColId, fila, app.Campo(QStringLiteral("id")).trimmed());
        g->SetText(ColEmpresa, fila, app.Campo(QStringLiteral("Empresa")).trimmed());
        g->SetText(ColLegajo, fila, app.Campo(QStringLiteral("Legajo")).trimmed());
        g->SetText(ColEmpleado, fila, app.Campo(QStringLiteral("Nombre")).trimmed());
        g->SetText(ColOrden, fila, app.Campo(QStringLiteral("Orden")).trimmed());
        g->SetText(ColAsistencia, fila, app.Campo(QStringLiteral("Presencia")).trimmed());
        g->SetText(ColCierre, fila, cierre);
        if (app.Campo(QStringLiteral("Reintegro")).trimmed() == QLatin1String("1"))
            MarcarReintegrado(fila);
    }
    // Steps past any result sets left over from the call before the method ends.
    while (app.HayMasResultados()) {
    }
    if (g->MaxRows() > 0)
        g->Celdas(1, 1, g->MaxCols(), g->MaxRows()).SetLock(true);
}

// The cell type is what counts, not only the look: Reintegrado recognises the mark by finding
// TipoCelda::Imagen here.
void frmGuardiasReintegros::MarcarReintegrado(int fila)
{
    grdEmpleados->Celda(ColReintegrado, fila)
        .SetCellType(TipoCelda::Imagen)
        .SetTypePictCenter(true)
        .SetTypePictStretch(true)
        .SetTypePictMaintainScale(true)
        .SetTypePictPicture(imgReint->pixmap());
}

// The range is tested first, so a row of 0 or one past the end answers false without the cell
// being consulted.
bool frmGuardiasReintegros::Reintegrado(int fila) const
{
    return fila > 0 && fila <= grdEmpleados->MaxRows() && grdEmpleados->Efectivo(ColReintegrado, fila).tipo == TipoCelda::Imagen;
}

void frmGuardiasReintegros::AsignarReintegro()
{
    const int fila = grdEmpleados->ActiveRow();
    if (grdEmpleados->MaxRows() == 0 || fila <= 0) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Seleccione un conductor."), 0);
        grdEmpleados->setFocus();
        return;
    }
    // Checked before the editor is created, so a driver already marked cannot be granted another
    // voucher from this list.
    if (Reintegrado(fila)) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("El conductor ya tiene reintegros asignados."), 0);
        grdEmpleados->setFocus();
        return;
    }
    std::unique_ptr<Ventana> editor = RegistroVentanas::Crear("frmGuardiasReintegrosABM", this);
    if (!editor)
        return;
    const auto celda = [&](int col) { return grdEmpleados->GetText(col, fila); };
    // The voucher's company is the shift's code; the driver's own travels apart.
    editor->Fijar("Desde", celda(ColAsistencia))
        .Fijar("Hasta", celda(ColCierre))
        .Fijar("PersonalNombre", celda(ColEmpleado))
        .Fijar("GuardiasPersonalId", celda(ColId))
        .Fijar("Empresa", EmpresaCodigo())
        .Fijar("EmpresaLegajo", celda(ColEmpresa))
        .Fijar("Legajo", celda(ColLegajo));
    Plataforma::MostrarModal(editor.get());
    // Acepta is read while the editor still exists, and the editor is unloaded last. The list is
    // not queried again; the mark on this row is the only update, and it blocks a repeat.
    if (editor->Leer("Acepta").toBool())
        MarcarReintegrado(fila);
    editor->Descargar();
}

ZOLM_VENTANA(frmGuardiasReintegros)

#include "moc_frmGuardiasReintegros.cpp"
