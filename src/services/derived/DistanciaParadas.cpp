/*
 * Asks for a distance in an input box, checks it and records it through Distancias_Alta.
 * PedirYGrabar drives the loop: Preguntar fetches the text, ValorInicial tells whether it starts
 * with a number other than zero, and a refused or unconfirmed figure brings the box back. The
 * functions keep no state between calls.
 */
#include "DistanciaParadas.h"

#include <QInputDialog>
#include <QRegularExpression>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "ui/NEEDED1.h"

namespace DistanciaParadas {

double ValorInicial(const QString& texto)
{
    static const QRegularExpression numero(QStringLiteral("^\\s*[-+]?\\d*\\.?\\d*"));
    return numero.match(texto).captured(0).trimmed().toDouble();
}

QString Preguntar(const QString& texto, const QString& titulo, QWidget* padre)
{
    QInputDialog caja(padre);
    caja.setObjectName(QStringLiteral("InputBox"));
    caja.setWindowTitle(titulo);
    caja.setLabelText(texto);
    caja.setTextValue(QString());
    // Cancelling gives an empty text, which PedirYGrabar handles just like a box accepted blank.
    if (Plataforma::MostrarModal(&caja) != QDialog::Accepted)
        return QString();
    return caja.textValue();
}

bool PedirYGrabar(const Tramo& tramo, bool confirmar, const QString& tituloError, QWidget* padre)
{
    const QString entre = tramo.NombreDesde + QStringLiteral(" y ") + tramo.NombreHasta;
    for (;;) {
        const QString kms = Preguntar(QStringLiteral("Ingrese los km de distancia entre ") + entre,
                                      Plataforma::TituloAplicacion(), padre);
        QString falta;
        if (kms.trimmed().isEmpty())
            falta = QStringLiteral("No ha indicado los km de distancia entre ") + entre;
        else if (ValorInicial(kms) == 0.0)
            falta = QStringLiteral("El kilometraje es 0");
        if (!falta.isEmpty()) {
            // Yes gives up with nothing recorded; any other answer opens the input box again.
            if (Plataforma::MsgBox(falta + u'\n' + QStringLiteral("¿ Desea Cancelar "), vb::vbYesNo + vb::vbExclamation,
                                   QStringLiteral("Error"), padre)
                == vb::vbYes)
                return false;
            continue;
        }
        if (confirmar
            && Plataforma::MsgBox(QStringLiteral("Confirma que la distancia entre ") + u'\n' + tramo.NombreDesde
                                      + QStringLiteral(" y  ") + tramo.NombreHasta + u'\n' + QStringLiteral(" es de ") + kms
                                      + QStringLiteral(" kms"),
                                  vb::vbYesNo + vb::vbExclamation, QStringLiteral("Confirmar"), padre)
                   != vb::vbYes)
            continue;
        // The text goes as it was typed; ValorInicial serves for the zero check alone.
        const int r = NEEDED1::Aplicacion->EjecutarSQL(Llamada::ConRetorno(QStringLiteral("Distancias_Alta"))
                                                           .Texto(tramo.Empresa)
                                                           .Texto(tramo.CodigoDesde)
                                                           .Texto(tramo.CodigoHasta)
                                                           .Texto(kms));
        // Zero is success, a negative result ends quietly, and a positive one is shown here with
        // its number.
        if (r == 0)
            return true;
        if (r < 0)
            return false;   // the driver's error has been shown
        Plataforma::MsgBox(QStringLiteral("Error al Insertar Distancia : ") + QString::number(r), vb::vbCritical, tituloError,
                           padre);
        return false;
    }
}

} // namespace DistanciaParadas
