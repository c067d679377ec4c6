/*
 * Builds a small dialog of two check boxes and two buttons, and turns a click or a typed letter
 * into one answer. Key presses reach TeclaRapida through the filter on the child widgets or
 * through keyPressEvent, and end in Responder just as the clicks do.
 */
#include "frmServiciosPasajerosInt_msg.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "ui/Formulario.h"
#include "ui/RegistroVentanas.h"

frmServiciosPasajerosInt_msg::frmServiciosPasajerosInt_msg(QWidget* padre)
    : Ventana(padre, QStringLiteral("Impresión de visas"), QStringLiteral("Servicios en Venta"))
{
    auto* pregunta = Control<QLabel>("lblPregunta", QStringLiteral("Indique cuales Visas desea imprimir:"));
    chkVisaArgentina = Control<QCheckBox>("chkVisaArgentina", QStringLiteral("Visa &AR"));
    chkVisaBrasil = Control<QCheckBox>("chkVisaBrasil", QStringLiteral("Visa &BR"));
    cmdTran[0] = Control<QPushButton>("cmdTran_0", QStringLiteral("&Imprimir"));
    cmdTran[1] = Control<QPushButton>("cmdTran_1", QStringLiteral("&Cancelar"));
    namespace F = Formulario;
    F::Poner(this, F::Columna({pregunta, F::Fila({chkVisaArgentina, chkVisaBrasil}), F::Botones({}, {cmdTran[0], cmdTran[1]})}));
    // The filter is installed after the layout is built, so that the search finds all the
    // controls; a widget added later would not be covered.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    connect(cmdTran[0], &QPushButton::clicked, this, [this] { Responder(0); });
    connect(cmdTran[1], &QPushButton::clicked, this, [this] { Responder(1); });
    NoSonCambios({this});
}

void frmServiciosPasajerosInt_msg::Responder(int indice)
{
    // Set before done, so the answer is ready when a modal call returns.
    Result = indice == 0 ? 6 : 7;
    hide();
    done(indice == 0 ? Accepted : Rejected);
}

bool frmServiciosPasajerosInt_msg::TeclaRapida(const QKeyEvent* evento)
{
    // Combinations with Ctrl or Alt pass on, which keeps the Alt shortcuts of the captions
    // working, as do keys without a single character, such as the arrows.
    if (evento->modifiers() & (Qt::ControlModifier | Qt::AltModifier) || evento->text().size() != 1)
        return false;
    const QChar c = evento->text().at(0);
    if (QStringLiteral("YySs").contains(c)) {
        Responder(0);
        return true;
    }
    if (c == u'N' || c == u'n') {
        Responder(1);
        return true;
    }
    return false;
}

bool frmServiciosPasajerosInt_msg::eventFilter(QObject* objeto, QEvent* evento)
{
    // The dialog sees typed characters before its controls.
    if (evento->type() == QEvent::KeyPress && TeclaRapida(static_cast<QKeyEvent*>(evento)))
        return true;
    return Ventana::eventFilter(objeto, evento);
}

void frmServiciosPasajerosInt_msg::keyPressEvent(QKeyEvent* evento)
{
    if (TeclaRapida(evento))
        return;
    Ventana::keyPressEvent(evento);
}

ZOLM_VENTANA(frmServiciosPasajerosInt_msg)

#include "moc_frmServiciosPasajerosInt_msg.cpp"
