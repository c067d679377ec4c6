/*
 * Lets the user mark one or more concept types in a grid filled by CargarGrilla from Empresa,
 * Fecha and OmitirVencidos, which the caller sets beforehand. Aceptar only hides the window, so
 * the marked rows stay readable in the grid, while cancelling or closing unloads it. Acepto relies
 * on that difference.
 */
#include "frmSeleccionaTipoConcepto.h"

#include <QCloseEvent>
#include <QPushButton>

#include "SeleccionConceptos.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/vaSpread.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/RegistroVentanas.h"

frmSeleccionaTipoConcepto::frmSeleccionaTipoConcepto(QWidget* padre)
    : Ventana(padre, QStringLiteral("Seleccionar Tipos de Conceptos"))
{
    grd = Control<vaSpread>("grd");
    grd->SetOperationMode(ModoOperacion::SeleccionMultiple);
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    namespace F = Formulario;
    F::Poner(this, F::Columna({F::Control(grd).Estira(1), F::Botones({}, {cmdAceptar, cmdCancelar})}));
    resize(560, 380);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmSeleccionaTipoConcepto::Aceptar);
    connect(cmdCancelar, &QPushButton::clicked, this, &QWidget::close);
}

bool frmSeleccionaTipoConcepto::Form_Load()
{
    FuncionesVarias::CentrarFormulario(this);
    grd->SetMaxCols(8);
    grd->SetMaxRows(0);
    const std::pair<const char*, double> columnas[] = {{"", 0},        {"Descripción", 18}, {"Desde", 9},  {"Hasta", 9},
                                                       {"", 0},        {"Por Kms", 9},      {"Por Hs", 9}, {"", 0}};
    // Columns listed with width 0 are hidden but still filled; the rest are never narrower than
    // their heading.
    for (int c = 1; c <= 8; ++c) {
        grd->SetText(c, 0, QString::fromUtf8(columnas[c - 1].first));
        grd->SetColWidth(c, columnas[c - 1].second > 0 ? std::max(columnas[c - 1].second, grd->MaxTextColWidth(c)) : 0);
    }
    // Row -1 addresses the whole column, so the format is set here while the grid has no data rows
    // and applies to those added later.
    grd->Celdas(m_lColPorKilometros, -1, m_lColPorHoras, -1).SetCellType(TipoCelda::Casilla).SetTypeCheckCenter(true);
    grd->Celdas(m_lColVigenciaDesde, -1, m_lColVigenciaHasta, -1).SetTypeHAlign(AlineacionH::Centro);
    return true;
}

void frmSeleccionaTipoConcepto::CargarGrilla()
{
    // Must precede the filling, which relies on the eight columns prepared in Form_Load.
    Cargar();
    grd->SetMaxRows(0);
    ClsAplicacion& app = *Aplicacion();
    Llamada llamada(QStringLiteral("Conceptos_Tipos_Grilla_Seleccion"));
    llamada.Texto(Empresa);
    SeleccionConceptos::AgregarFecha(llamada, Fecha);
    llamada.Entero(OmitirVencidos ? 1 : 0);
    const bool hay = app.ConsultarSQLMR(false, llamada, false);
    grd->SetMaxRows(0);
    if (hay) {
        // The order must follow the m_lCol constants, because field c - 1 goes to column c:
        // "PorKilometros" has index 5 and lands in column 6, m_lColPorKilometros.
        const char* campos[] = {"id", "Descripcion", "Desde", "Hasta", "Empresa", "PorKilometros", "PorHoras", "Hoy"};
        const int n = app.cantidad();
        grd->SetMaxRows(n);
        for (int f = 1; f <= n; ++f, app.MoveNext())
            for (int c = 1; c <= 8; ++c)
                grd->SetText(c, f, app.Campo(QString::fromUtf8(campos[c - 1])));
    }
    // Discards whatever results remain, so the next query does not meet them.
    while (app.HayMasResultados()) {
    }
    if (grd->MaxRows() > 0)
        grd->Celdas(1, 1, 8, grd->MaxRows()).SetLock(true);
}

void frmSeleccionaTipoConcepto::Aceptar()
{
    // One marked row is enough to accept. With none marked, the message appears and the window
    // stays open.
    for (int f = 1; f <= grd->MaxRows(); ++f)
        if (grd->FilaSeleccionada(f)) {
            hide();
            return;
        }
    FuncionesVarias::MostrarMensaje(QStringLiteral("No se ha elegido ningún Tipo de Concepto"));
}

void frmSeleccionaTipoConcepto::closeEvent(QCloseEvent* e)
{
    e->accept();
    // Unloading here is what makes Acepto false after a cancel.
    Descargar();
}

bool frmSeleccionaTipoConcepto::Acepto() { return Ventana::HayInstancia<frmSeleccionaTipoConcepto>(); }

ZOLM_VENTANA(frmSeleccionaTipoConcepto)

#include "moc_frmSeleccionaTipoConcepto.cpp"
