/*
 * Offers a list of routes, previews the chosen one in a grid and writes its code into the calling
 * window. The list must be filled before the window loads, since Form_Load copies it into the
 * combo box. Only accepting with a selection changes the caller; cancelling just unloads.
 */
#include "frmServiciosEventualRutaSel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/Mensajes.h"
#include "platform/vaSpread.h"
#include "ui/RegistroVentanas.h"

frmServiciosEventualRutaSel::frmServiciosEventualRutaSel(QWidget* padre) : Ventana(padre, QStringLiteral("Seleccionar Ruta"))
{
    cmbRutas = Control<QComboBox>("cmbRutas");
    grdRuta = Control<vaSpread>("grdRuta");
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(new QLabel(QStringLiteral("Por favor, seleccione la ruta que utilizará para el servicio eventual"), this));
    auto* fila = new QHBoxLayout;
    fila->addWidget(new QLabel(QStringLiteral("Ruta"), this));
    fila->addWidget(cmbRutas, 1);
    capa->addLayout(fila);
    capa->addWidget(grdRuta, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCancelar);
    capa->addLayout(botones);
    resize(480, 360);
    // Reacts to the user's choice only, not to the index changes made while the list is being
    // loaded.
    connect(cmbRutas, &QComboBox::activated, this, &frmServiciosEventualRutaSel::cmbRutas_Click);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmServiciosEventualRutaSel::cmdAceptar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmServiciosEventualRutaSel::Descargar);
    NoSonCambios({this});
}

// The list lasts as long as the window object, so it must be emptied before a different set of
// routes is added.
void frmServiciosEventualRutaSel::BorrarRutas() { m_rutas.clear(); }
void frmServiciosEventualRutaSel::AgregarRuta(const QString& ruta) { m_rutas.append(ruta); }

bool frmServiciosEventualRutaSel::Form_Load()
{
    grdRuta->SetMaxRows(0);
    grdRuta->SetMaxCols(0);
    cmbRutas->clear();
    cmbRutas->addItems(m_rutas);
    // Leaves nothing selected, because adding items to an empty combo would select the first and
    // let it be accepted unseen.
    cmbRutas->setCurrentIndex(-1);
    return true;
}

void frmServiciosEventualRutaSel::cmbRutas_Click()
{
    // Without a selection there is no route code to query.
    if (cmbRutas->currentIndex() < 0)
        return;
    // The item text is the route code itself, so it goes straight into the call with no lookup in
    // m_rutas.
    Aplicacion()->CargarSQL(grdRuta, Llamada(QStringLiteral("Rutas_Items_Grilla")).Texto(Empresa)
                                                .Texto(cmbRutas->currentText()), false, true);
    grdRuta->SetColWidth(2, 16);
}

void frmServiciosEventualRutaSel::cmdAceptar_Click()
{
    // An accept without a route shows the message and keeps the window open.
    if (cmbRutas->currentIndex() < 0) {
        Plataforma::MostrarMensaje(QStringLiteral("No seleccionó ninguna ruta"));
        return;
    }
    // With no calling window there is nowhere to put the answer, and the window simply unloads.
    if (Ventana* llamador = Llamador())
        llamador->Fijar("RutaCreada", cmbRutas->currentText());
    Descargar();
}

ZOLM_VENTANA(frmServiciosEventualRutaSel)

#include "moc_frmServiciosEventualRutaSel.cpp"
