#pragma once
// "Tipos de Conceptos": the concept types of one company or of all, from
// which types are added, modified, viewed, annulled or re-activated,
// printed, and copied to another company.

#include "ListaConceptos.h"

class frmConceptosTipos : public ListaConceptos {
    Q_OBJECT
public:
    explicit frmConceptosTipos(QWidget* padre = nullptr);

    QPushButton* cmdCopiarConceptos;

    void CopiarConceptos();

protected:
    void AbrirEditor(int tipoOperacion) override;
    void LeerPermisos() override;
};
