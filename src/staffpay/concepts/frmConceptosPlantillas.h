#pragma once
// "Plantillas de Conceptos": the concept templates of one company or of
// all, from which templates are added, modified, viewed, annulled or
// re-activated, and printed.

#include "ListaConceptos.h"

class frmConceptosPlantillas : public ListaConceptos {
    Q_OBJECT
public:
    explicit frmConceptosPlantillas(QWidget* padre = nullptr);

protected:
    void AbrirEditor(int tipoOperacion) override;
    void LeerPermisos() override;
};
