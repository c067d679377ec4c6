#include "frmGrillaAyuda.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "FuncionesVarias.h"
#include "app/ClsAplicacion.h"
#include "app/NEEDED1.h"
#include "platform/vaSpread.h"

namespace {
frmGrillaAyuda* g_grillaAyuda = nullptr;
}

frmGrillaAyuda::frmGrillaAyuda(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("frmGrillaAyuda"));
    grdAyuda = new vaSpread(this);
    grdAyuda->setObjectName(QStringLiteral("grdAyuda"));
    lblContenedorBusqueda = new QLabel(QStringLiteral("Búsqueda:"), this);
    lblContenedorBusqueda->setObjectName(QStringLiteral("lblContenedorBusqueda"));
    lblBusqueda = new QLabel(this);
    lblBusqueda->setObjectName(QStringLiteral("lblBusqueda"));
    cmdVolver = new QPushButton(style()->standardIcon(QStyle::SP_ArrowBack), QString(), this);
    cmdVolver->setObjectName(QStringLiteral("cmdVolver"));
    cmdVolver->setToolTip(QStringLiteral("Volver"));
    cmdMostrarAyuda = new QPushButton(this);
    cmdMostrarAyuda->setObjectName(QStringLiteral("cmdMostrarAyuda"));
    cmdMostrarAyuda->hide();   // a picture button without action

    auto* abajo = new QHBoxLayout;
    abajo->addWidget(lblContenedorBusqueda);
    abajo->addWidget(lblBusqueda, 1);
    abajo->addWidget(cmdVolver);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(grdAyuda, 1);
    todo->addLayout(abajo);
    resize(600, 420);

    connect(cmdVolver, &QPushButton::clicked, this, &QWidget::close);
    connect(grdAyuda, &vaSpread::Click, this, [this](int col, int fila) {
        if (fila == 0 && col > 0) {
            m_busqueda->SetColumnaBusqueda(col);
            m_busqueda->SetearColumnaBusqueda();
        }
    });
    connect(grdAyuda, &vaSpread::DblClick, this, [this](int col, int fila) {
        if (fila == 0 && col > 0)
            m_busqueda->OrdenarFilasGrilla(col);
    });
    connect(grdAyuda, &vaSpread::KeyPress, this, [this](int* codigo) { m_busqueda->ProcesarBusqueda(*codigo); });
}

frmGrillaAyuda::~frmGrillaAyuda()
{
    if (g_grillaAyuda == this)
        g_grillaAyuda = nullptr;
}

frmGrillaAyuda* frmGrillaAyuda::Instancia()
{
    if (!g_grillaAyuda)
        g_grillaAyuda = new frmGrillaAyuda;
    return g_grillaAyuda;
}

bool frmGrillaAyuda::Cargada() { return g_grillaAyuda != nullptr; }

void frmGrillaAyuda::showEvent(QShowEvent* e)
{
    if (!m_cargado) {
        m_cargado = true;
        Cargar();
    }
    QDialog::showEvent(e);
}

void frmGrillaAyuda::Cargar()
{
    FuncionesVarias::CentrarFormulario(this, false);
    setWindowTitle(TituloForm.trimmed().isEmpty() ? QStringLiteral("Ayuda") : TituloForm.trimmed());
    QApplication::setOverrideCursor(Qt::WaitCursor);
    NEEDED1::Aplicacion->CargarSQL(grdAyuda, StringSql, false, true);
    QApplication::restoreOverrideCursor();
    m_busqueda = std::make_unique<clsGrilla>();
    m_busqueda->SetLabelBusqueda(lblBusqueda);
    m_busqueda->SetGrilla(grdAyuda);
    m_busqueda->SetColumnaBusqueda(1);
    m_busqueda->SetearColumnaBusqueda();
    grdAyuda->setFocus();
}

void frmGrillaAyuda::closeEvent(QCloseEvent* e)
{
    // Unloads: the next opening starts afresh.
    if (g_grillaAyuda == this)
        g_grillaAyuda = nullptr;
    deleteLater();
    QDialog::closeEvent(e);
}

void frmGrillaAyuda::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape)
        return e->accept();   // Escape clears the search; it does not close the window
    QDialog::keyPressEvent(e);
}

void frmGrillaAyuda::keyReleaseEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F4 && (e->modifiers() & Qt::AltModifier))
        return static_cast<void>(close());
    QDialog::keyReleaseEvent(e);
}
