/*
 * Lists, read only, the items that belong to one meal type. The opener sets Id and TipoVianda
 * first; the load then puts the type in the label and queries the items by Id. Nothing is edited
 * or handed back, and the button just closes the window.
 */
#include "frmAsignacionViandas_Consulta.h"

#include <QLabel>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/vaSpread.h"
#include "ui/EstiloNegrita.h"
#include "ui/Formulario.h"
#include "ui/RegistroVentanas.h"

frmAsignacionViandas_Consulta::frmAsignacionViandas_Consulta(QWidget* padre)
    : Ventana(padre, QStringLiteral("Consulta de Items Asignados"))
{
    lblVianda = Control<QLabel>("lblVianda");
    EstiloNegrita::Fijar(lblVianda);
    grd = Control<vaSpread>("grd");
    grd->SetOperationMode(ModoOperacion::SoloLectura);
    grd->setMinimumSize(340, 240);
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Volver"));
    namespace F = Formulario;
    F::Poner(this, F::Columna({F::Fila({"Tipo Vianda", F::Control(lblVianda).Estira(1)}), "Items Asignados ",
                               F::Control(grd).Estira(1), F::Botones({}, {cmdCancelar})}));
    resize(400, 360);
    connect(cmdCancelar, &QPushButton::clicked, this, &QWidget::close);
}

bool frmAsignacionViandas_Consulta::Form_Load()
{
    lblVianda->setText(TipoVianda);
    CargarGrilla();
    // Has to follow CargarGrilla, which sets up both columns and the texts measured for the width.
    // Column 1 holds the item's id, which the user does not need to see.
    grd->SetColHidden(1, true);
    grd->SetText(2, 0, QStringLiteral("Descripción"));
    grd->SetColWidth(2, std::max(25.0, grd->MaxTextColWidth(2)));
    return true;
}

void frmAsignacionViandas_Consulta::CargarGrilla()
{
    ClsAplicacion* app = Aplicacion();
    grd->SetMaxRows(0);
    grd->SetMaxCols(2);
    // With no items the grid keeps its two columns and no rows, and the lock below is skipped.
    if (!app->ConsultarSQL(Llamada(QStringLiteral("Viandas_Tipos_Items_Select")).Entero(Id)))
        return;
    grd->SetMaxRows(app->cantidad());
    app->MoveFirst();
    for (int fila = 1; fila <= app->cantidad(); ++fila, app->MoveNext()) {
        grd->SetText(1, fila, app->Campo(QStringLiteral("ID")));
        grd->SetText(2, fila, app->Campo(QStringLiteral("Descripcion")));
    }
    grd->Celdas(1, 1, 2, grd->MaxRows()).SetLock(true);
}

ZOLM_VENTANA(frmAsignacionViandas_Consulta)

#include "moc_frmAsignacionViandas_Consulta.cpp"
