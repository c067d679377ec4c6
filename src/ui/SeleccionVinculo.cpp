/*
 * Builds the widgets the two pickers share and routes both ways of accepting, the button and the
 * candidates' grid, into the derived class's cmdAceptar_Click. CrearGrillas must run before
 * VaciarGrillas, which uses the grids it stores.
 */
#include "SeleccionVinculo.h"

#include <QLabel>
#include <QPushButton>

#include "platform/vaSpread.h"
#include "ui/FuncionesVarias.h"

SeleccionVinculo::~SeleccionVinculo() = default;

vaSpread* SeleccionVinculo::CrearGrillas(const char* nombre, const std::function<void(int)>& alCambiarFila)
{
    m_grilla = Control<vaSpread>(nombre);
    // Until the search the candidates' list has no columns: the server's row set brings them.
    m_grilla->SetMaxRows(0);
    m_grilla->SetMaxCols(0);
    lblBusqueda = Control<QLabel>("lblBusqueda");
    grdCaminos = Control<vaSpread>("grdCaminos");
    grdCaminos->SetOperationMode(ModoOperacion::SoloLectura);
    // No candidate yet: its journey grid shows no cells.
    grdCaminos->SetMaxRows(0);
    grdCaminos->SetMaxCols(0);
    m_grilla->setMinimumSize(FuncionesVarias::TwipsAPixeles(9000, this, Qt::Horizontal),
                             FuncionesVarias::TwipsAPixeles(3000, this, Qt::Vertical));
    grdCaminos->setMinimumHeight(FuncionesVarias::TwipsAPixeles(1800, this, Qt::Vertical));
    // The label must exist by now, since the helper is handed both it and the grid.
    m_candidatos = std::make_unique<GrillaCandidatos>(m_grilla, lblBusqueda);
    m_candidatos->AlAceptar = [this] { cmdAceptar_Click(); };
    m_candidatos->AlCambiarFila = alCambiarFila;
    return m_grilla;
}

void SeleccionVinculo::CrearBotones()
{
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    // Closing a visible dialog goes through Ventana::reject, so unsaved changes can still keep the
    // window open; m_exito is not touched here.
    connect(cmdCancelar, &QPushButton::clicked, this, &QWidget::close);
}

void SeleccionVinculo::VaciarGrillas()
{
    // Only the rows go; columns brought by an earlier row set stay.
    m_grilla->SetMaxRows(0);
    grdCaminos->SetMaxRows(0);
}

#include "moc_SeleccionVinculo.cpp"
