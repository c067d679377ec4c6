/*
 * Runs the caller's statement into a grid and lets the user search and sort the rows. StringSql
 * and TituloForm must be set before the window loads, since Form_Load reads them there. The search
 * object is created only after the grid is filled, and the grid's handlers depend on it. Closing
 * by the button or by the window's own close box goes through closeEvent, which unloads the
 * window.
 */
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
#include "NEEDED1.h"
#include "platform/vaSpread.h"

frmGrillaAyuda::frmGrillaAyuda(QWidget* padre) : Ventana(padre)
{
    grdAyuda = Control<vaSpread>("grdAyuda");
    lblContenedorBusqueda = Control<QLabel>("lblContenedorBusqueda", QStringLiteral("Búsqueda:"));
    lblBusqueda = Control<QLabel>("lblBusqueda");
    cmdVolver = Control<QPushButton>("cmdVolver");
    cmdVolver->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    cmdVolver->setToolTip(QStringLiteral("Volver"));
    cmdMostrarAyuda = Control<QPushButton>("cmdMostrarAyuda");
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
    // A single click on a header chooses the column to search in; a double click, below, sorts by
    // it. Clicks on data rows do nothing here.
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

frmGrillaAyuda::~frmGrillaAyuda() = default;

bool frmGrillaAyuda::Form_Load()
{
    setWindowTitle(TituloForm.trimmed().isEmpty() ? QStringLiteral("Ayuda") : TituloForm.trimmed());
    // Qt stacks override cursors, so this call needs its one restore below; a return added between
    // them would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Without a statement the window still opens, with no query run.
    if (StringSql)
        Aplicacion()->CargarSQL(grdAyuda, *StringSql, false, true);
    QApplication::restoreOverrideCursor();
    m_busqueda = std::make_unique<clsGrilla>();
    m_busqueda->SetLabelBusqueda(lblBusqueda);
    m_busqueda->SetGrilla(grdAyuda);
    m_busqueda->SetColumnaBusqueda(1);
    m_busqueda->SetearColumnaBusqueda();
    grdAyuda->setFocus();
    return true;
}

void frmGrillaAyuda::closeEvent(QCloseEvent* e)
{
    // Unloads: the next opening starts afresh.
    Ventana::closeEvent(e);
    Descargar();
}

#include "moc_frmGrillaAyuda.cpp"
