/*
 * Lists the saved versions of one company's parameters and leaves the chosen number in Selecciono
 * for whoever opened the window. Form_Load queries by Empresa, so that must be set before the
 * window loads. The button and a double click both end in SeleccionarVersion, which hides the
 * window instead of closing it, so the answer can still be read from the object.
 */
#include "frmReintegroParametrosHis.h"

#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/vaSpread.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"

frmReintegroParametrosHis::frmReintegroParametrosHis(QWidget* padre)
    : Ventana(padre, QStringLiteral("Historial parametros de gastos"))
{
    grdHistorial = Control<vaSpread>("grdHistorial");
    grdHistorial->SetMaxRows(0);
    grdHistorial->SetMaxCols(0);
    cmdSeleccionar = Control<QPushButton>("cmdSeleccionar", QStringLiteral("&Consultar"));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    namespace F = Formulario;
    F::Poner(this, F::Columna({F::Control(grdHistorial).Estira(1), F::Botones({}, {cmdSeleccionar, cmdVolver})}));
    resize(720, 360);
    connect(cmdSeleccionar, &QPushButton::clicked, this, [this] {
        // An empty grid ignores the button; with no active row, row 1 is taken.
        if (grdHistorial->MaxRows() >= 1)
            SeleccionarVersion(grdHistorial->ActiveRow() > 0 ? grdHistorial->ActiveRow() : 1);
    });
    connect(grdHistorial, &vaSpread::DblClick, this, [this](int, int fila) {
        if (fila > 0)
            SeleccionarVersion(fila);
    });
    connect(cmdVolver, &QPushButton::clicked, this, [this] {
        Selecciono = QStringLiteral("0");
        hide();
    });
}

bool frmReintegroParametrosHis::Form_Load()
{
    FuncionesVarias::CentrarFormulario(this);
    ClsAplicacion& app = *Aplicacion();
    app.CargarSQL(grdHistorial, Llamada(QStringLiteral("Personal_Reintegros_Param_Grilla")).Texto(Empresa), false, true);
    // A first row whose first cell is blank also counts as no history.
    if (grdHistorial->MaxRows() < 1 || grdHistorial->GetText(1, 1).trimmed().isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No se han grabado datos anteriormente"), 0);
        cmdSeleccionar->setEnabled(false);
    }
    return true;
}

void frmReintegroParametrosHis::SeleccionarVersion(int fila)
{
    // A missing or blank Item becomes "0", the same answer that Volver gives.
    Selecciono = FuncionesVarias::GrillaDatoLeer(grdHistorial, QStringLiteral("Item"), fila).value_or(QStringLiteral("0")).trimmed();
    if (Selecciono.isEmpty())
        Selecciono = QStringLiteral("0");
    hide();
}

#include "moc_frmReintegroParametrosHis.cpp"
