/*
 * Asks, trims and warns for the windows that edit ticket texts, keeping no state between calls.
 */
#include "EdicionComentario.h"

#include "platform/Mensajes.h"
#include "ui/FuncionesVarias.h"

namespace EdicionComentario {

bool PreguntarGuardar(QWidget* ventana)
{
    return Plataforma::MsgBox(QStringLiteral("¿Desea guardar los cambios realizados?"), vb::vbYesNo | vb::vbQuestion,
                              QString(), ventana)
           == vb::vbYes;
}

QString SinSeparadorFinal(const QString& texto, const QString& separador)
{
    // With " / " as separator, "Centro / " becomes "Centro", while a lone " / " trims to one
    // character and stays as it is.
    if (texto.endsWith(separador) && texto.trimmed().size() > 2)
        return texto.chopped(separador.size());
    return texto;
}

void AvisarLargoMaximo(int largo)
{
    FuncionesVarias::MostrarMensaje(QStringLiteral("El texto no puede tener más de ") + QString::number(largo)
                                    + QStringLiteral(" caracteres"));
}

} // namespace EdicionComentario
