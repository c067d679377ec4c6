#pragma once
// A link of a window's side bar clicked as a user clicks it: its group
// opened, then the link.

#include <QListWidget>

#include "Usuario.h"
#include "ui/BarraLateral.h"

namespace EnlacesDeLaBarra {

inline bool ClicEnlace(BarraLateral* barra, const QString& item)
{
    for (int g = 0; barra && g < barra->CantidadGrupos(); ++g) {
        const int enlace = int(barra->Enlaces(g).indexOf(item));
        if (enlace < 0)
            continue;
        barra->setCurrentIndex(g);
        Usuario::Asentar();
        QListWidget* lista = barra->ListaGrupo(g);
        const QRect donde = lista->visualItemRect(lista->item(enlace));
        return Usuario::Clic(lista->viewport(), donde.center());
    }
    qWarning("no link %s", qPrintable(item));
    return false;
}

} // namespace EnlacesDeLaBarra
