#include "frmComboSeleccionarDeGrilla.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "FuncionesVarias.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/NEEDED1.h"
#include "platform/Mensajes.h"
#include "platform/vaSpread.h"

namespace {
frmComboSeleccionarDeGrilla* g_seleccionarDeGrilla = nullptr;

QFrame* PanelSeleccionar(QWidget* padre, const char* nombre, QPushButton* aceptar, QPushButton* cancelar)
{
    auto* panel = new QFrame(padre);
    panel->setObjectName(QLatin1String(nombre));
    auto* fila = new QHBoxLayout(panel);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->addStretch();
    fila->addWidget(aceptar);
    fila->addWidget(cancelar);
    return panel;
}

QPushButton* BotonSeleccionar(const char* nombre, const QString& texto, QWidget* padre)
{
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(QLatin1String(nombre));
    return b;
}
} // namespace

frmComboSeleccionarDeGrilla::frmComboSeleccionarDeGrilla(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("frmComboSeleccionarDeGrilla"));
    setWindowTitle(QStringLiteral("Seleccionar"));
    grdGrillaASeleccionar = new vaSpread(this);
    grdGrillaASeleccionar->setObjectName(QStringLiteral("grdGrillaASeleccionar"));
    grdGrillaASeleccionar->SetMaxCols(1);
    grdGrillaASeleccionar->SetMaxRows(1);
    grdGrillaASeleccionar->SetOperationMode(ModoOperacion::Fila);
    grdGrillaASeleccionar->Celdas(-1, -1, -1, -1).SetLock(true);
    grdGrillaASeleccionar->SetDisplayRowHeaders(false);
    grdGrillaASeleccionar->horizontalHeader()->setStretchLastSection(true);

    lblContenedorBusqueda = new QLabel(QStringLiteral("Búsqueda:"), this);
    lblContenedorBusqueda->setObjectName(QStringLiteral("lblContenedorBusqueda"));
    lblBusqueda = new QLabel(this);
    lblBusqueda->setObjectName(QStringLiteral("lblBusqueda"));

    cmdAceptarGrafico = BotonSeleccionar("cmdAceptarGrafico", QString(), this);
    cmdAceptarGrafico->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    cmdAceptarGrafico->setToolTip(QStringLiteral("Aceptar"));
    cmdCancelarGrafico = BotonSeleccionar("cmdCancelarGrafico", QString(), this);
    cmdCancelarGrafico->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    cmdCancelarGrafico->setToolTip(QStringLiteral("Cancelar"));
    cmdAceptar = BotonSeleccionar("cmdAceptar", QStringLiteral("&Aceptar"), this);
    cmdCancelar = BotonSeleccionar("cmdCancelar", QStringLiteral("&Cancelar"), this);
    cmdBotonTipo = BotonSeleccionar("cmdBotonTipo", QString(), this);
    cmdBotonTipo->hide();   // a picture button without action
    panModoGrafico = PanelSeleccionar(this, "panModoGrafico", cmdAceptarGrafico, cmdCancelarGrafico);
    panModoNoGrafico = PanelSeleccionar(this, "panModoNoGrafico", cmdAceptar, cmdCancelar);

    auto* busqueda = new QHBoxLayout;
    busqueda->addWidget(lblContenedorBusqueda);
    busqueda->addWidget(lblBusqueda, 1);
    busqueda->addWidget(panModoGrafico);
    busqueda->addWidget(panModoNoGrafico);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(grdGrillaASeleccionar, 1);
    todo->addLayout(busqueda);
    resize(420, 360);

    for (QPushButton* b : {cmdAceptarGrafico, cmdAceptar})
        connect(b, &QPushButton::clicked, this, &frmComboSeleccionarDeGrilla::Aceptar);
    for (QPushButton* b : {cmdCancelarGrafico, cmdCancelar})
        connect(b, &QPushButton::clicked, this, &QWidget::hide);
    connect(grdGrillaASeleccionar, &vaSpread::DblClick, this, [this](int col, int fila) {
        if (fila == 0 && col > 0)
            m_busqueda->OrdenarFilasGrilla(col);
        else if (fila > 0)
            Aceptar();
    });
    connect(grdGrillaASeleccionar, &vaSpread::KeyPress, this,
            [this](int* codigo) { m_busqueda->ProcesarBusqueda(*codigo); });
}

frmComboSeleccionarDeGrilla::~frmComboSeleccionarDeGrilla()
{
    if (g_seleccionarDeGrilla == this)
        g_seleccionarDeGrilla = nullptr;
}

frmComboSeleccionarDeGrilla* frmComboSeleccionarDeGrilla::Instancia()
{
    if (!g_seleccionarDeGrilla)
        g_seleccionarDeGrilla = new frmComboSeleccionarDeGrilla;
    return g_seleccionarDeGrilla;
}

void frmComboSeleccionarDeGrilla::Descargar() { delete g_seleccionarDeGrilla; }

void frmComboSeleccionarDeGrilla::showEvent(QShowEvent* e)
{
    if (!m_cargado) {
        m_cargado = true;
        Cargar();
    }
    QDialog::showEvent(e);
}

void frmComboSeleccionarDeGrilla::Cargar()
{
    m_busqueda = std::make_unique<clsGrilla>();
    grdGrillaASeleccionar->SetText(1, 0, TituloGrilla);
    m_busqueda->SetLabelBusqueda(lblBusqueda);
    m_busqueda->SetGrilla(grdGrillaASeleccionar);
    m_busqueda->SetColumnaBusqueda(1);
    m_busqueda->SetearColumnaBusqueda();
    panModoGrafico->setVisible(ModoGrafico);
    panModoNoGrafico->setVisible(!ModoGrafico);
    (ModoGrafico ? cmdAceptarGrafico : cmdAceptar)->setDefault(true);
    FuncionesVarias::CentrarFormulario(this, false);
    LlenarLista();
    grdGrillaASeleccionar->setFocus();
}

void frmComboSeleccionarDeGrilla::LlenarLista()
{
    vaSpread* g = grdGrillaASeleccionar;
    if (!HabBuscar) {
        g->SetMaxRows(0);
        for (int i = 0; ComboABuscar && i < ComboABuscar->count(); ++i) {
            g->SetMaxRows(g->MaxRows() + 1);
            g->SetText(1, g->MaxRows(), ComboABuscar->itemText(i).trimmed());
        }
        return;
    }
    const bool interno = TipoBusqueda == QLatin1String("Interno");
    QString sql;
    if (interno && Empresa.isEmpty())
        sql = Llamada(QStringLiteral("Internos_Get")).Texto(TxtABuscar);
    else if (interno)
        sql = Llamada(QStringLiteral("Internos_Empresas_Get")).Texto(Empresa).Texto(TxtABuscar);
    else
        sql = Llamada(QStringLiteral("Conductores_Get_Empresa")).Texto(Empresa).Texto(TxtABuscar);
    if (interno) {
        g->SetMaxCols(2);
        g->SetColWidth(2, 0);
    }
    ClsAplicacion* app = NEEDED1::Aplicacion;
    const bool hay = app->ConsultarSQL(sql);
    g->SetMaxRows(0);
    for (int i = 1; hay && i <= app->cantidad(); ++i, app->MoveNext()) {
        g->SetMaxRows(i);
        g->SetText(1, i, app->Campo(QStringLiteral("Descripcion")).trimmed());
        if (interno)
            g->SetText(2, i, app->Campo(QStringLiteral("Chasis")));
    }
}

void frmComboSeleccionarDeGrilla::Aceptar()
{
    vaSpread* g = grdGrillaASeleccionar;
    if (g->MaxRows() == 0 || m_busqueda->PrimeraFilaVisible() == 0) {
        Plataforma::MostrarMensaje(QStringLiteral("No hay ninguna fila seleccionada"));
        return;
    }
    m_seleccionado = g->GetText(1, g->ActiveRow()).trimmed();
    if (TipoBusqueda == QLatin1String("Interno"))
        m_empresaChasis = g->GetText(2, g->ActiveRow()).trimmed();
    hide();
}

void frmComboSeleccionarDeGrilla::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape)
        return e->accept();   // Escape clears the search; it does not close the window
    QDialog::keyPressEvent(e);
}

void frmComboSeleccionarDeGrilla::keyReleaseEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F4 && (e->modifiers() & Qt::AltModifier))
        return hide();
    QDialog::keyReleaseEvent(e);
}
