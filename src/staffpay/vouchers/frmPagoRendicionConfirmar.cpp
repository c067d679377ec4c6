/*
 * Asks whether to pay the selected vouchers and which settlement number to give them. Both buttons
 * go through Responder, which keeps the answer in Aceptado and, if the opening window still
 * exists, writes it into that window's "Rendicion" and "Aceptar" properties before closing.
 */
#include "frmPagoRendicionConfirmar.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <limits>

#include "platform/fpLongInteger.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/RegistroVentanas.h"

frmPagoRendicionConfirmar::frmPagoRendicionConfirmar(QWidget* padre) : Ventana(padre, QStringLiteral("Pago de Reintegros"))
{
    auto* frPregunta = Control<QGroupBox>("frPregunta");
    auto* lblPregunta = Control<QLabel>("lblPregunta", QStringLiteral("\"¿Está seguro de efectuar el pago de los reintegros seleccionados?\""));
    auto* lblNumeroRendicion = Control<QLabel>("lblNumeroRendicion", QStringLiteral("Desea asignar un número de rendición?"));
    fpNumeroRendicion = Control<fpLongInteger>("fpNumeroRendicion");
    // The range is the whole of a signed 32-bit integer, so the field itself turns away no number
    // of that size, negative ones included.
    fpNumeroRendicion->SetRango(std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
    fpNumeroRendicion->SetValor(0);
    auto* frBotones = Control<QGroupBox>("frBotones");
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    namespace F = Formulario;
    F::Poner(frPregunta, F::Columna({lblPregunta, lblNumeroRendicion, fpNumeroRendicion}));
    F::Poner(frBotones, F::Botones({}, {cmdAceptar, cmdCancelar}));
    F::Poner(this, F::Columna({frPregunta, frBotones}));
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { Responder(true); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { Responder(false); });
    // A question: its number is part of the answer, not work to keep.
    NoSonCambios({this});
}

void frmPagoRendicionConfirmar::Responder(bool aceptar)
{
    Aceptado = aceptar;
    if (callerForm) {
        // A cancel sends 0, whatever number was typed: 25 and "&Cancelar" leave Rendicion at 0 and
        // Aceptar false.
        callerForm->setProperty("Rendicion", aceptar ? fpNumeroRendicion->Valor() : 0);
        callerForm->setProperty("Aceptar", aceptar);
    }
    // The link is dropped before close, so the answer is written to the caller once.
    callerForm = nullptr;
    close();
}

ZOLM_VENTANA(frmPagoRendicionConfirmar)

#include "moc_frmPagoRendicionConfirmar.cpp"
