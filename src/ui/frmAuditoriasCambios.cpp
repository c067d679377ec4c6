#include "frmAuditoriasCambios.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "FuncionesVarias.h"
#include "FuncionesVarias_Grillas.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "NEEDED1.h"
#include "platform/Modal.h"
#include "platform/vaSpread.h"

namespace {
namespace frmAuditoriasCambiosInterno {

// The grid above a frame of buttons, as both windows lay them out.
void DisponerAuditoria(QDialog* ventana, vaSpread* grilla, QFrame* marco, std::initializer_list<QPushButton*> botones)
{
    auto* fila = new QHBoxLayout(marco);
    fila->addStretch();
    for (QPushButton* b : botones)
        fila->addWidget(b);
    auto* todo = new QVBoxLayout(ventana);
    todo->addWidget(grilla, 1);
    todo->addWidget(marco);
    ventana->resize(640, 400);
}

// Empties the grid and fills it from the call, drawn once at the end.
void CargarGrillaAuditoria(vaSpread* grilla, const Sentencia& sql)
{
    grilla->SetMaxRows(0);
    grilla->SetReDraw(false);
    NEEDED1::Aplicacion->CargarSQL2(grilla, sql, false, true, false);
}

} // namespace frmAuditoriasCambiosInterno
} // namespace

frmAuditoriasCambios::frmAuditoriasCambios(QWidget* padre) : Ventana(padre, QStringLiteral("Cambios realizados"))
{
    grdCambios = Control<vaSpread>("grdCambios");
    fraBotones = Control<QFrame>("fraBotones");
    cmdConsultarDetalle = Control<QPushButton>("cmdConsultarDetalle", QStringLiteral("&Consultar"));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    frmAuditoriasCambiosInterno::DisponerAuditoria(this, grdCambios, fraBotones, {cmdConsultarDetalle, cmdVolver});
    connect(cmdConsultarDetalle, &QPushButton::clicked, this, &frmAuditoriasCambios::ConsultarDetalle);
    connect(grdCambios, &vaSpread::DblClick, this, [this](int, int) { ConsultarDetalle(); });
    connect(cmdVolver, &QPushButton::clicked, this, &QWidget::close);
}

bool frmAuditoriasCambios::Form_Load()
{
    if (SQLHistoricos)
        frmAuditoriasCambiosInterno::CargarGrillaAuditoria(grdCambios, *SQLHistoricos);
    grdCambios->SetReDraw(true);
    return true;
}

void frmAuditoriasCambios::ConsultarDetalle()
{
    const int fila = grdCambios->ActiveRow();
    if (fila <= 0)
        return;
    QString columna = QStringLiteral("Id");
    const int col = FuncionesVarias::GrillaBuscarColumna(grdCambios, columna);
    frmAuditoriasCambiosDetalle detalle(this);
    detalle.AuditId = col > 0 ? grdCambios->GetText(col, fila) : QString();
    detalle.Tabla = NombreTabla;
    Plataforma::MostrarModal(&detalle);
}

frmAuditoriasCambiosDetalle::frmAuditoriasCambiosDetalle(QWidget* padre)
    : Ventana(padre, QStringLiteral("Detalle de Cambios Realizados"))
{
    Opciones.Centrar = false;
    grdCambios = Control<vaSpread>("grdCambios");
    fraBotones = Control<QFrame>("fraBotones");
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    frmAuditoriasCambiosInterno::DisponerAuditoria(this, grdCambios, fraBotones, {cmdVolver});
    connect(cmdVolver, &QPushButton::clicked, this, &QWidget::close);
}

bool frmAuditoriasCambiosDetalle::Form_Load()
{
    frmAuditoriasCambiosInterno::CargarGrillaAuditoria(grdCambios, Llamada(QStringLiteral("Audit_Items_Consultar")).Texto(AuditId).Texto(Tabla));
    grdCambios->SetOperationMode(ModoOperacion::SoloLectura);
    const int filas = grdCambios->MaxRows();
    const auto formatear = [&](const QString& encabezado, const QColor& fondo, const QColor& tinta) {
        QString nombre = encabezado;
        const int col = FuncionesVarias::GrillaBuscarColumna(grdCambios, nombre);
        if (col <= 0 || filas < 1)
            return;
        auto celdas = grdCambios->Celdas(col, 1, col, filas);
        if (fondo.isValid())
            celdas.SetBackColor(fondo);
        if (tinta.isValid())
            celdas.SetForeColor(tinta);
        celdas.SetFontBold(true);
    };
    formatear(QStringLiteral("Campo Modificado"), palette().color(QPalette::Button), QColor());
    formatear(QStringLiteral("Valor Anterior"), QColor(), QColor(255, 0, 0));
    formatear(QStringLiteral("Valor Nuevo"), QColor(), QColor(0, 0, 255));
    for (int col = 1; col <= grdCambios->MaxCols(); ++col)
        if (!grdCambios->ColHidden(col))
            grdCambios->SetColWidth(col, grdCambios->MaxTextColWidth(col));
    grdCambios->SetReDraw(true);
    return true;
}

#include "moc_frmAuditoriasCambios.cpp"
