/*
 * Builds the controls shared by the passenger-list windows and connects their buttons.
 * CrearCabecera makes the service labels that MostrarServicio later fills, so it has to run first.
 * CrearGrilla makes the grid and two parallel sets of buttons, which lead to the same accept,
 * print and close actions.
 */
#include "ListaPasajeros.h"

#include <QDateTime>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "platform/vaSpread.h"
#include "ui/Formulario.h"

void ListaPasajeros::CrearCabecera()
{
    fraDatosCab = Control<QGroupBox>("fraDatosCab");
    lblEmpresa = Control<QLabel>("lblEmpresa");
    lblServicio = Control<QLabel>("lblServicio");
    lblFecha = Control<QLabel>("lblFecha");
    for (QLabel* l : {lblEmpresa, lblServicio, lblFecha}) {
        l->setFrameShape(QFrame::StyledPanel);
        l->setMinimumWidth(90);
    }
}

// Lays out only the two button frames; the grid and the frames themselves are not placed here.
// Both sets are created whatever the host.
void ListaPasajeros::CrearGrilla()
{
    grdPasajeros = Control<vaSpread>("grdPasajeros");
    fraBotones = Control<QFrame>("fraBotones");
    cmdTraficoAcepta = Control<QPushButton>("cmdTraficoAcepta", QStringLiteral("&Aceptar"));
    cmdTraficoImprimir = Control<QPushButton>("cmdTraficoImprimir", QStringLiteral("&Imprimir"));
    cmdTraficoCancelar = Control<QPushButton>("cmdTraficoCancelar", QStringLiteral("&Cancelar"));
    panFondo = Control<QFrame>("panFondo");
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdImprimir = Control<QPushButton>("cmdImprimir", QStringLiteral("&Imprimir"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    namespace F = Formulario;
    F::Poner(fraBotones, F::Botones({}, {cmdTraficoAcepta, cmdTraficoImprimir, cmdTraficoCancelar}).Margenes(0));
    F::Poner(panFondo, F::Botones({}, {cmdAceptar, cmdImprimir, cmdCancelar}).Margenes(0));
    for (QPushButton* b : {cmdTraficoAcepta, cmdAceptar})
        connect(b, &QPushButton::clicked, this, [this] {
            // A refused accept keeps the window open with its contents.
            if (Aceptar())
                close();
        });
    // The button is captured by value, as the loop variable changes on each pass, and tells
    // Imprimir which one was pressed.
    for (QPushButton* b : {cmdTraficoImprimir, cmdImprimir})
        connect(b, &QPushButton::clicked, this, [this, b] { Imprimir(b); });
    for (QPushButton* b : {cmdTraficoCancelar, cmdCancelar})
        connect(b, &QPushButton::clicked, this, &QWidget::close);
}

// An invalid departure falls back to the text of Fecha as it was received.
void ListaPasajeros::MostrarServicio(const QDateTime& salida)
{
    lblEmpresa->setText(Empresa);
    lblServicio->setText(Servicio);
    lblFecha->setText(salida.isValid() ? salida.toString(QStringLiteral("dd/MM/yyyy HH:mm")) : Fecha);
}

#include "moc_ListaPasajeros.cpp"
