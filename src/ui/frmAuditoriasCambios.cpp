#include "frmAuditoriasCambios.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "FuncionesVarias.h"
#include "FuncionesVarias_Grillas.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/NEEDED1.h"
#include "platform/Modal.h"
#include "platform/vaSpread.h"

namespace {

// The grid above a frame of buttons, as both windows lay them out.
QFrame* DisponerAuditoria(QDialog* ventana, vaSpread* grilla, std::initializer_list<QPushButton*> botones)
{
    auto* marco = new QFrame(ventana);
    marco->setObjectName(QStringLiteral("fraBotones"));
    auto* fila = new QHBoxLayout(marco);
    fila->addStretch();
    for (QPushButton* b : botones)
        fila->addWidget(b);
    auto* todo = new QVBoxLayout(ventana);
    todo->addWidget(grilla, 1);
    todo->addWidget(marco);
    ventana->resize(640, 400);
    return marco;
}

QPushButton* BotonAuditoria(QDialog* ventana, const char* nombre, const QString& texto)
{
    auto* boton = new QPushButton(texto, ventana);
    boton->setObjectName(QString::fromLatin1(nombre));
    return boton;
}

vaSpread* GrillaAuditoria(QDialog* ventana)
{
    auto* grilla = new vaSpread(ventana);
    grilla->setObjectName(QStringLiteral("grdCambios"));
    return grilla;
}

// Empties the grid and fills it from the call, drawn once at the end.
void CargarGrillaAuditoria(vaSpread* grilla, const QString& sql)
{
    grilla->SetMaxRows(0);
    grilla->SetReDraw(false);
    NEEDED1::Aplicacion->CargarSQL2(grilla, sql, false, true, false);
}

} // namespace

frmAuditoriasCambios::frmAuditoriasCambios(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("frmAuditoriasCambios"));
    setWindowTitle(QStringLiteral("Cambios realizados"));
    grdCambios = GrillaAuditoria(this);
    cmdConsultarDetalle = BotonAuditoria(this, "cmdConsultarDetalle", QStringLiteral("&Consultar"));
    cmdVolver = BotonAuditoria(this, "cmdVolver", QStringLiteral("&Volver"));
    fraBotones = DisponerAuditoria(this, grdCambios, {cmdConsultarDetalle, cmdVolver});
    connect(cmdConsultarDetalle, &QPushButton::clicked, this, &frmAuditoriasCambios::ConsultarDetalle);
    connect(grdCambios, &vaSpread::DblClick, this, [this](int, int) { ConsultarDetalle(); });
    connect(cmdVolver, &QPushButton::clicked, this, &QWidget::close);
}

void frmAuditoriasCambios::showEvent(QShowEvent* e)
{
    if (!m_cargado) {
        m_cargado = true;
        Cargar();
    }
    QDialog::showEvent(e);
}

void frmAuditoriasCambios::Cargar()
{
    FuncionesVarias::CentrarFormulario(this, false);
    CargarGrillaAuditoria(grdCambios, SQLHistoricos);
    grdCambios->SetReDraw(true);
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

frmAuditoriasCambiosDetalle::frmAuditoriasCambiosDetalle(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("frmAuditoriasCambiosDetalle"));
    setWindowTitle(QStringLiteral("Detalle de Cambios Realizados"));
    grdCambios = GrillaAuditoria(this);
    cmdVolver = BotonAuditoria(this, "cmdVolver", QStringLiteral("&Volver"));
    fraBotones = DisponerAuditoria(this, grdCambios, {cmdVolver});
    connect(cmdVolver, &QPushButton::clicked, this, &QWidget::close);
}

void frmAuditoriasCambiosDetalle::showEvent(QShowEvent* e)
{
    if (!m_cargado) {
        m_cargado = true;
        Cargar();
    }
    QDialog::showEvent(e);
}

void frmAuditoriasCambiosDetalle::Cargar()
{
    CargarGrillaAuditoria(grdCambios, Llamada(QStringLiteral("Audit_Items_Consultar")).Texto(AuditId).Texto(Tabla));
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
}

namespace FuncionesVariasAuditoria {

void MostrarAuditoriaCambios(const QString& sqlHistoricos, const QString& nombreTabla)
{
    frmAuditoriasCambios ventana;
    ventana.SQLHistoricos = sqlHistoricos;
    ventana.NombreTabla = nombreTabla;
    Plataforma::MostrarModal(&ventana);
}

} // namespace FuncionesVariasAuditoria
