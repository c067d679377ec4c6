/*
 * Offers a list of route and journey pairs, previews the stops of the chosen journey and hands the
 * pair back to the calling window. The caller empties and fills m_pares before the window loads,
 * because Form_Load copies the pairs into the combo box only then. The combo keeps the order of
 * the list, so one index serves both. Cancelling unloads the window without touching the caller's
 * properties.
 */
#include "frmServiciosEventualRecSel.h"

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

frmServiciosEventualRecSel::frmServiciosEventualRecSel(QWidget* padre)
    : Ventana(padre, QStringLiteral("Seleccionar Recorrido y Ruta"))
{
    lblTitulo = Control<QLabel>("lblTitulo(0)");
    lblTitulo->setWordWrap(true);
    cmbRecorridos = Control<QComboBox>("cmbRecorridos");
    grdRecorrido = Control<vaSpread>("grdRecorrido");
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(lblTitulo);
    auto* fila = new QHBoxLayout;
    fila->addWidget(new QLabel(QStringLiteral("Ruta/Recorrido"), this));
    fila->addWidget(cmbRecorridos, 1);
    capa->addLayout(fila);
    capa->addWidget(grdRecorrido, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCancelar);
    capa->addLayout(botones);
    resize(520, 380);
    // Qt emits activated only for a choice made by the user, so filling the combo in Form_Load
    // starts no query.
    connect(cmbRecorridos, &QComboBox::activated, this, &frmServiciosEventualRecSel::cmbRecorridos_Click);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmServiciosEventualRecSel::cmdAceptar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmServiciosEventualRecSel::Descargar);
    NoSonCambios({this});
}

// Needed before a new set of pairs, as AgregarRecorrido only appends.
void frmServiciosEventualRecSel::BorrarRecorridos() { m_pares.clear(); }

void frmServiciosEventualRecSel::AgregarRecorrido(const QString& ruta, const QString& recorrido)
{
    m_pares.append({ruta, recorrido});
}

bool frmServiciosEventualRecSel::Form_Load()
{
    grdRecorrido->SetMaxRows(0);
    grdRecorrido->SetMaxCols(0);
    // Generacion changes nothing but this wording.
    lblTitulo->setText(Generacion
                           ? QStringLiteral("Por favor, seleccione la ruta y el recorrido que utilizarán para el servicio eventual")
                           : QStringLiteral("Por favor, seleccione el recorrido (se respetarán los tiempos entre paradas)"));
    cmbRecorridos->clear();
    for (const auto& [ruta, recorrido] : m_pares)
        cmbRecorridos->addItem(ruta + u' ' + recorrido);
    // Qt selects the first item added to an empty combo. Undoing that forces a deliberate choice,
    // since cmdAceptar_Click refuses an index of -1.
    cmbRecorridos->setCurrentIndex(-1);
    return true;
}

void frmServiciosEventualRecSel::cmbRecorridos_Click()
{
    const int i = cmbRecorridos->currentIndex();
    // Protects the access to m_pares below when nothing is selected.
    if (i < 0 || i >= m_pares.size())
        return;
    // Only the journey code is sent with the company, so two pairs that share a journey show the
    // same stops.
    Aplicacion()->CargarSQL(grdRecorrido, Llamada(QStringLiteral("Recorridos_Items_Grilla_Dist2"))
                                                     .Texto(Empresa).Texto(m_pares[i].second), false, true);
    grdRecorrido->SetColWidth(2, 16);
}

void frmServiciosEventualRecSel::cmdAceptar_Click()
{
    const int i = cmbRecorridos->currentIndex();
    // The window stays open after the message, so the user can still choose.
    if (i < 0 || i >= m_pares.size()) {
        Plataforma::MostrarMensaje(QStringLiteral("No seleccionó ninguna ruta/recorrido"));
        return;
    }
    // The pair as listed: route codes may be longer than two characters.
    if (Ventana* llamador = Llamador())
        llamador->Fijar("RutaCreada", m_pares[i].first).Fijar("RecorridoCreado", m_pares[i].second);
    // Comes last, once the answer is already in the caller.
    Descargar();
}

ZOLM_VENTANA(frmServiciosEventualRecSel)

#include "moc_frmServiciosEventualRecSel.cpp"
