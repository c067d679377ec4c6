#pragma once

#include <QChar>
#include <QColor>
#include <QPixmap>

// The pictures of the voucher states shown by the reimbursement windows
// (emitted, printed, from a template): a coloured square with its letter.
namespace IconosReintegros {

QPixmap Icono(const QColor& color, QChar letra);

QPixmap Emitidos();
QPixmap Impresos();
QPixmap Plantilla();

} // namespace IconosReintegros
