/*
 * Small helpers for windows that edit or list ticket texts; they keep no state and work on the
 * list, button or window they are given.
 */
#include "EdicionComentario.h"

#include <QPushButton>

#include "platform/Mensajes.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/ImagenesPlanificacion.h"

namespace EdicionComentario {

QString TextoGuardar() { return QStringLiteral("¿Desea guardar los cambios realizados?"); }

bool PreguntarGuardar(QWidget* ventana)
{
    return Plataforma::MsgBox(TextoGuardar(), vb::vbYesNo | vb::vbQuestion, QString(), ventana) == vb::vbYes;
}

QString SinSeparadorFinal(const QString& texto, const QString& separador)
{
    // With " - " as separator, "A - B - " becomes "A - B", while " - " alone trims to one
    // character and is left as it is.
    if (texto.endsWith(separador) && texto.trimmed().size() > 2)
        return texto.chopped(separador.size());
    return texto;
}

void AvisarLargoMaximo(int largo)
{
    FuncionesVarias::MostrarMensaje(QStringLiteral("El texto no puede tener más de ") + QString::number(largo)
                                    + QStringLiteral(" caracteres"));
}

int Columna(const vaSpread* lista, const QString& nombre)
{
    QString titulo = nombre;
    return FuncionesVarias::GrillaBuscarColumna(lista, titulo);
}

QString Dato(const vaSpread* lista, const QString& columna, int fila)
{
    // Row 0 and rows past the end give an empty text, so callers may pass a row number that is no
    // longer in the list.
    if (fila < 1 || fila > lista->MaxRows())
        return QString();
    return FuncionesVarias::GrillaDatoLeer(lista, columna, fila).value_or(QString());
}

void PrepararCopia(QPushButton* boton, vaSpread* lista)
{
    boton->setIcon(ImagenesPlanificacion::Copiar());
    boton->setToolTip(QStringLiteral("Copiar Grilla al Portapapeles"));
    boton->setFixedWidth(30);
    // The list is captured as a plain pointer, so it must live as long as the button can be
    // clicked.
    QObject::connect(boton, &QPushButton::clicked, boton, [lista] { FuncionesVarias::GrillaCopiarAlPortapapeles(lista, false); });
}

} // namespace EdicionComentario
